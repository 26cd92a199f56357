#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine {

// A compound that takes many children at once. Bullet inserts each child into the compound's
// bounding volume tree by walking it from the root; for thousands of children (a canvas's cells)
// that walk, with a cache miss at every level, is most of the cost. Here the tree is built top
// down over all children in one pass when more children come than it holds.
class BulkCompoundShape : public btCompoundShape {
public:
    struct Child {
        btTransform local;
        btCollisionShape* shape = nullptr;
    };

    BulkCompoundShape() : btCompoundShape(true) {}

    // Appends the children in their order: the first gets index getNumChildShapes().
    void addChildren(const std::vector<Child>& children);

private:
    void rebuildTree();
};

}  // namespace engine
