#include "platform/physics/BulkCompoundShape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace engine {

namespace {

btDbvtNode* newNode() { return new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode(); }

struct Leaf {
    btDbvtNode* node;
    btVector3 centre;
};

// Splits at the median of the widest spread of centres, so the tree is balanced.
btDbvtNode* buildTopDown(Leaf* begin, Leaf* end, btDbvtNode* parent) {
    if (end - begin == 1) {
        begin->node->parent = parent;
        return begin->node;
    }
    btVector3 lo = begin->centre, hi = begin->centre;
    for (const Leaf* l = begin + 1; l != end; ++l) {
        lo.setMin(l->centre);
        hi.setMax(l->centre);
    }
    const int axis = (hi - lo).maxAxis();
    Leaf* mid = begin + (end - begin) / 2;
    std::nth_element(begin, mid, end, [axis](const Leaf& a, const Leaf& b) { return a.centre[axis] < b.centre[axis]; });
    btDbvtNode* node = newNode();
    node->parent = parent;
    node->childs[0] = buildTopDown(begin, mid, node);
    node->childs[1] = buildTopDown(mid, end, node);
    Merge(node->childs[0]->volume, node->childs[1]->volume, node->volume);
    return node;
}

}  // namespace

void BulkCompoundShape::addChildren(const std::vector<Child>& children) {
    if (children.empty()) return;
    const int had = m_children.size();
    if (static_cast<size_t>(had) > children.size()) {
        for (const Child& c : children) addChildShape(c.local, c.shape);
        return;
    }
    m_updateRevision++;
    m_children.reserve(had + static_cast<int>(children.size()));
    for (const Child& c : children) {
        btCompoundShapeChild child;
        child.m_node = nullptr;
        child.m_transform = c.local;
        child.m_childShape = c.shape;
        child.m_childShapeType = c.shape->getShapeType();
        child.m_childMargin = c.shape->getMargin();
        btVector3 lo, hi;
        c.shape->getAabb(c.local, lo, hi);
        m_localAabbMin.setMin(lo);
        m_localAabbMax.setMax(hi);
        m_children.push_back(child);
    }
    rebuildTree();
}

void BulkCompoundShape::rebuildTree() {
    btDbvt& tree = *m_dynamicAabbTree;
    tree.clear();
    const int n = m_children.size();
    std::vector<Leaf> leaves(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        btCompoundShapeChild& child = m_children[i];
        btVector3 lo, hi;
        child.m_childShape->getAabb(child.m_transform, lo, hi);
        btDbvtNode* leaf = newNode();
        leaf->volume = btDbvtVolume::FromMM(lo, hi);
        leaf->childs[1] = nullptr;
        leaf->data = reinterpret_cast<void*>(static_cast<intptr_t>(i));
        child.m_node = leaf;
        leaves[static_cast<size_t>(i)] = {leaf, (lo + hi) * 0.5f};
    }
    tree.m_root = buildTopDown(leaves.data(), leaves.data() + n, nullptr);
    tree.m_leaves = n;
}

}  // namespace engine
