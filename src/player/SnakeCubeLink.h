#pragma once
// What a filled Snake cube asks of the Snake builder (`LevelSnakeGeneratorScript`): the next cube
// of the path. The builder's component implements it; the character finds it in the scene.
class SnakeCubeLink {
public:
    virtual ~SnakeCubeLink() = default;
    virtual void GenerateCube() = 0;
};
