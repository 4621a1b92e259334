#pragma once

#include <string>
#include <vector>

namespace host {

class GameObject;

// What a track of a clip animates on its target object.
enum class AnimatedProperty {
    PositionX,  // anchored position
    PositionY,
    ScaleX,
    ScaleY,
    Alpha,      // the canvas group's opacity, else the graphic's colour alpha
    ColorR,     // the graphic's colour
    ColorG,
    ColorB,
    ColorA,
    Active      // the object is active while the value is 0.5 or more
};

struct AnimationKey {
    float time = 0.0f;
    float value = 0.0f;
};

// One property of one object (by path of child names below the animator, "" for its own
// object) over time, linear between keys and held before the first and after the last.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Alpha;
    std::vector<AnimationKey> keys;

    float Evaluate(float time) const;
    void Apply(GameObject* root, float time) const;
};

// A named set of tracks. Its length is its last key unless set longer.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    AnimationClip& Add(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys);
    void Sample(GameObject* root, float time) const;
};

} // namespace host
