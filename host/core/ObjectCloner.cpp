#include "host/core/ObjectCloner.h"

#include "host/core/GameObject.h"

#include <typeinfo>

namespace host {

namespace {

// The copy has the same shape as the original: live children in order, and the components
// that could be copied in order. Pair them up.
void Pair(const GameObject& original, GameObject& copy, ReferenceMap& map)
{
    map.Add(&original, &copy);
    const std::vector<Component*> from = original.GetAllComponents();
    const std::vector<Component*> to = copy.GetAllComponents();
    size_t j = 0;
    for (Component* c : from) {
        if (j >= to.size()) break;
        Component* other = to[j];
        if (typeid(*c) == typeid(*other)) {
            map.Add(c, other);
            ++j;
        }
    }
    std::vector<GameObject*> originals;
    for (GameObject* child : original.children()) {
        if (child->IsAlive()) originals.push_back(child);
    }
    const auto& copies = copy.children();
    for (size_t i = 0; i < originals.size() && i < copies.size(); ++i) Pair(*originals[i], *copies[i], map);
}

void Remap(GameObject& copy, const ReferenceMap& map)
{
    for (Component* c : copy.GetAllComponents()) {
        if (auto* remap = dynamic_cast<IReferenceRemap*>(c)) remap->RemapReferences(map);
    }
    for (GameObject* child : copy.children()) Remap(*child, map);
}

} // namespace

GameObject* ObjectCloner::Instantiate(const GameObject& original, GameObject* parent)
{
    ReferenceMap map;
    return Instantiate(original, parent, map);
}

GameObject* ObjectCloner::Instantiate(const GameObject& original, GameObject* parent, ReferenceMap& map)
{
    // The copy is made under an inactive holder, so no component of it wakes (a toggle joining
    // its group, a panel reading its parts) while its references still point into the template.
    GameObject* holder = GameObject::Create("Copy holder");
    holder->SetActive(false);
    GameObject* copy = GameObject::Instantiate(original, holder);
    if (copy) {
        Pair(original, *copy, map);
        Remap(*copy, map);
        copy->SetParent(parent);
    }
    Object::DestroyImmediate(holder);
    return copy;
}

} // namespace host
