/*
 * Adds children to a Bullet compound either one at a time or, for large batches, by filling the
 * child array first and then replacing the whole bounding volume tree. The rebuild makes one leaf
 * per child, sorts the leaves along a Morton curve and joins them recursively. Child indices, leaf
 * data and each child's node pointer have to agree afterwards, since Bullet uses them to get from
 * tree to child and back.
 */
#include "platform/physics/BulkCompoundShape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace engine {

namespace {

// Bullet's tree frees its nodes with btAlignedFree, so they must come from btAlignedAlloc and not
// from plain new.
btDbvtNode* newNode() { return new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode(); }

struct Leaf {
    btDbvtNode* node;
    uint32_t key;  // place along a Morton curve through the children's centres
};

// 10 bits of a coordinate spread to every third bit.
uint32_t spread(uint32_t v) {
    // Only the low 10 bits survive, so three spread coordinates fit in 30 bits. For example, 3
    // (binary 11) becomes 9 (binary 1001).
    v &= 0x3ff;
    v = (v | (v << 16)) & 0x030000ff;
    v = (v | (v << 8)) & 0x0300f00f;
    v = (v | (v << 4)) & 0x030c30c3;
    v = (v | (v << 2)) & 0x09249249;
    return v;
}

// Children in Morton order lie near their neighbours in the list: halving the list at every
// level gives a balanced tree of compact boxes.
btDbvtNode* buildTopDown(Leaf* begin, Leaf* end, btDbvtNode* parent) {
    // Needs at least one leaf, as an empty range would never reach this end of the recursion. Five
    // leaves split into two and three.
    if (end - begin == 1) {
        begin->node->parent = parent;
        return begin->node;
    }
    Leaf* mid = begin + (end - begin) / 2;
    btDbvtNode* node = newNode();
    node->parent = parent;
    node->childs[0] = buildTopDown(begin, mid, node);
    node->childs[1] = buildTopDown(mid, end, node);
    // Reads both children's volumes, so it has to follow the two recursive calls.
    Merge(node->childs[0]->volume, node->childs[1]->volume, node->volume);
    return node;
}

}  // namespace

void BulkCompoundShape::addChildren(const std::vector<Child>& children) {
    if (children.empty()) return;
    const int had = m_children.size();
    // With 100 children held, 40 more are inserted singly, while 100 more trigger a full rebuild.
    if (static_cast<size_t>(had) > children.size()) {
        for (const Child& c : children) addChildShape(c.local, c.shape);
        return;
    }
    // Bullet's compound collision algorithms compare this counter to notice that the children have
    // changed.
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
    // Frees the old nodes, which leaves the m_node pointers of earlier children stale until the
    // loop below replaces them.
    tree.clear();
    const int n = m_children.size();
    std::vector<Leaf> leaves(static_cast<size_t>(n));
    std::vector<btVector3> centres(static_cast<size_t>(n));
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (int i = 0; i < n; ++i) {
        btCompoundShapeChild& child = m_children[i];
        btVector3 a, b;
        child.m_childShape->getAabb(child.m_transform, a, b);
        btDbvtNode* leaf = newNode();
        leaf->volume = btDbvtVolume::FromMM(a, b);
        // A null second child marks a leaf in Bullet; data shares its storage with childs[0].
        leaf->childs[1] = nullptr;
        // The index refers to m_children, so sorting the leaves later does not disturb it.
        leaf->data = reinterpret_cast<void*>(static_cast<intptr_t>(i));
        child.m_node = leaf;
        const btVector3 c = (a + b) * 0.5f;
        centres[static_cast<size_t>(i)] = c;
        lo.setMin(c);
        hi.setMax(c);
        leaves[static_cast<size_t>(i)].node = leaf;
    }
    const btVector3 extent = hi - lo;
    // One side for all three axes keeps the proportions, and the lower bound avoids dividing by
    // zero when the centres coincide. With a side of 10, an offset of 5 maps to 511.
    const btScalar side = std::max({extent.x(), extent.y(), extent.z(), btScalar(1e-6)});
    for (int i = 0; i < n; ++i) {
        const btVector3 q = (centres[static_cast<size_t>(i)] - lo) * (btScalar(1023) / side);
        auto bits = [](btScalar v) { return static_cast<uint32_t>(std::clamp(v, btScalar(0), btScalar(1023))); };
        leaves[static_cast<size_t>(i)].key = spread(bits(q.x())) | (spread(bits(q.y())) << 1) | (spread(bits(q.z())) << 2);
    }
    std::sort(leaves.begin(), leaves.end(), [](const Leaf& a, const Leaf& b) { return a.key < b.key; });
    tree.m_root = buildTopDown(leaves.data(), leaves.data() + n, nullptr);
    tree.m_leaves = n;
}

}  // namespace engine
