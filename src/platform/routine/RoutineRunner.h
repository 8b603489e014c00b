#pragma once
// Runs the routines of every component once per frame (after Update) and at the end of frame.

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/routine/Routine.h"

namespace platform {

class RoutineRunner : public Service {
public:
    explicit RoutineRunner(Engine& engine);
    ~RoutineRunner() override;

    RoutineId Start(Component* owner, Routine routine);
    void Stop(Component* owner, RoutineId id);
    void StopAll(Component* owner);
    size_t runningCount() const;

private:
    struct Entry {
        RoutineId id = 0;
        Component* owner = nullptr;
        Ref<Component> ownerRef;
        Routine root;
        RoutineState state;
        bool running = false;
        bool dead = false;
    };
    void Step(bool endOfFrame);
    void Resume(Entry& e);
    void Kill(Entry& e);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    int stepping_ = 0;
    bool needsSweep_ = false;
};

}  // namespace platform
