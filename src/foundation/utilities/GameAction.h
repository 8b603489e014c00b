#pragma once
// Abstract actions authored as data assets. GameAction<T> acts for a user of type T;
// GameAction<> is the plain form whose user is an engine object. Every short form calls the
// one abstract Execute with an empty user and / or an empty completion callback.

#include <functional>

#include "platform/core/Object.h"

namespace Vesko::Engine::GameActions {

template <class T = platform::Object*>
class GameAction {
public:
    virtual ~GameAction() = default;

    void Execute() { Execute(T{}, nullptr); }
    void Execute(T user) { Execute(std::move(user), nullptr); }
    void Execute(std::function<void()> omCompleted) { Execute(T{}, std::move(omCompleted)); }
    // The action itself; calls omCompleted (when given) once it has finished.
    virtual void Execute(T user, std::function<void()> omCompleted) = 0;
};

}  // namespace Vesko::Engine::GameActions
