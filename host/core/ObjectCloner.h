#pragma once

#include <typeinfo>
#include <unordered_map>

namespace host {

class GameObject;
class Object;

// Originals of a copied subtree mapped to their copies (objects and components).
class ReferenceMap {
public:
    void Add(const Object* original, Object* copy) { m_map[original] = copy; }
    // The copy of `original` when it was part of the copied subtree, else `original` itself
    // (a reference to something outside the template keeps pointing there).
    template <typename T>
    T* Map(T* original) const
    {
        if (!original) return nullptr;
        auto it = m_map.find(original);
        return it == m_map.end() ? original : dynamic_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> m_map;
};

// Components that refer to other objects implement this so that, in a copy of a template,
// they refer to the copy's objects rather than the template's.
class IReferenceRemap {
public:
    virtual ~IReferenceRemap() = default;
    virtual void RemapReferences(const ReferenceMap& map) = 0;
};

// Copies of templates (list rows, pop-ups): GameObject::Instantiate, then every reference from
// the copied components into the template is pointed at the matching part of the copy.
class ObjectCloner {
public:
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // The same, leaving in `map` which copy stands for which original.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent, ReferenceMap& map);
};

} // namespace host
