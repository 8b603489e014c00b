/*
 * Holds figures as JSON text with values simple enough to check by hand, and turns such text into
 * shared, read-only SkeletonData. One parsed result can serve a Skeleton and an AnimationState
 * together. The details matter to the tests: the events of "loop" are listed out of time order,
 * "curves" and "sparkle" give no duration, and fx has no set-up attachment. The texts are inline
 * variables, so several test files can include them and share one definition.
 */
#pragma once
// Small figures written for the skeleton tests, and a helper that parses one.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/skeleton/SkeletonData.h"

namespace skeleton_test {

// Three bones in a chain, one slot with a picture on the last, and one "fx" slot.
inline const char* kChain = R"({
  "skeleton": { "images": "sprites/test" },
  "bones": [
    { "name": "root", "x": 1, "y": 2, "rotation": 90 },
    { "name": "upper", "parent": "root", "x": 2, "rotation": -90, "scaleX": 2 },
    { "name": "lower", "parent": "upper", "x": 1, "y": 1, "rotation": 45, "length": 1 }
  ],
  "slots": [
    { "name": "body", "bone": "lower", "attachment": "plain", "color": "ff800080" },
    { "name": "fx", "bone": "root" }
  ],
  "skins": {
    "default": {
      "body": {
        "plain": { "width": 2, "height": 1, "pivotX": 0, "pivotY": 0, "color": "80ffffff" }
      },
      "fx": { "spark": { } }
    }
  },
  "animations": {
    "sparkle": {
      "slots": { "fx": {
        "attachment": [ { "time": 0, "name": "spark" } ],
        "color": [ { "time": 0, "color": "00ff00ff" } ] } }
    }
  }
})";

// Timed animations for the state: keys and events at known times.
inline const char* kTimed = R"({
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root" } ],
  "slots": [ { "name": "fx", "bone": "root" } ],
  "skins": { "default": { "fx": { "spark": { } } } },
  "animations": {
    "loop": {
      "duration": 1,
      "bones": { "root": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 100 } ] } },
      "events": [
        { "time": 0.5, "name": "b" }, { "time": 0, "name": "start" },
        { "time": 0.25, "name": "a" }, { "time": 1, "name": "end" } ]
    },
    "shot": {
      "duration": 0.5,
      "bones": { "arm": { "translate": [ { "time": 0, "x": 0 }, { "time": 0.5, "x": 5 } ] } },
      "events": [ { "time": 0.2, "name": "hit", "int": 3, "float": 0.5, "string": "top" } ]
    },
    "other": {
      "duration": 2,
      "bones": { "root": { "rotate": [ { "time": 0, "angle": -50 } ] } }
    },
    "curves": {
      "bones": { "root": { "rotate": [
        { "time": 0, "angle": 0 },
        { "time": 1, "angle": 100, "curve": "stepped" },
        { "time": 2, "angle": 200, "curve": [0.42, 0, 1, 1] },
        { "time": 3, "angle": 300 } ] } }
    },
    "spark": {
      "duration": 1,
      "slots": { "fx": { "attachment": [ { "time": 0, "name": "spark" } ] } }
    }
  }
})";

// The name stands in for a file name, since the text comes from memory.
inline std::shared_ptr<const platform::SkeletonData> ParseOrFail(const char* text,
                                                                 const char* name = "test.json") {
    std::string error;
    auto data = platform::SkeletonData::Parse(text, name, &error);
    // An EXPECT and not an ASSERT, because gtest's ASSERT macros only work in functions returning
    // void. Bad text therefore marks the test as failed with the parser's message, and the null
    // pointer still goes back to the caller.
    EXPECT_TRUE(data) << error;
    return data;
}

}  // namespace skeleton_test
