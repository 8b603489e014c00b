#pragma once
// Abstract conditions authored as data assets. GameCondition<T> tests a target of type T;
// GameCondition<> is the plain form whose target is an engine object.

#include "platform/core/Object.h"

template <class T = platform::Object*>
class GameCondition {
public:
    virtual ~GameCondition() = default;
    virtual bool CheckCondition(T target) = 0;
};
