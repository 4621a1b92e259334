/*
 * Keeps the list of live renderers: each one adds itself when constructed and erases itself when
 * destroyed.
 */
#include "host/ui/MeshRenderer.h"

#include <algorithm>

namespace host {

namespace {

std::vector<MeshRenderer*>& Registry()
{
    static std::vector<MeshRenderer*> all;
    return all;
}

} // namespace

MeshRenderer::MeshRenderer() { Registry().push_back(this); }

MeshRenderer::~MeshRenderer() { std::erase(Registry(), this); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Registry(); }

} // namespace host
