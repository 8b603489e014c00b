#pragma once
// Scene: the root objects of one loaded scene. Besides the scene loaded by index there is the
// persistent scene (objects kept across loads) and the template store (never updated).

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Object;
class Transform;

class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    // A new active root object in this scene.
    Object* Create(const std::string& objectName);
    const std::vector<Transform*>& roots() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class Engine;
    friend class Object;
    Scene(int index, std::string name, bool isTemplates)
        : buildIndex_(index), name_(std::move(name)), isTemplates_(isTemplates) {}
    int buildIndex_;
    std::string name_;
    bool isTemplates_;
    std::vector<Transform*> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// Result of an asynchronous scene load; done at the frame boundary that switches the scene.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

}  // namespace platform
