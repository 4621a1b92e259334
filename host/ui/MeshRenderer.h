#pragma once

#include "host/core/Component.h"
#include "host/core/Mesh.h"
#include "host/ui/Material.h"

#include <memory>
#include <vector>

namespace host {

// Draws its object's mesh with a material, for the cameras whose layers include the object's.
class MeshRenderer : public Component {
public:
    MeshRenderer();
    ~MeshRenderer() override;
    MeshRenderer(const MeshRenderer&) = delete;
    MeshRenderer& operator=(const MeshRenderer&) = delete;

    Mesh& mesh() { return m_mesh; }
    const Mesh& mesh() const { return m_mesh; }
    const std::shared_ptr<Material>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    // Every renderer alive, in the order made.
    static const std::vector<MeshRenderer*>& All();

private:
    Mesh m_mesh;
    std::shared_ptr<Material> m_material;
};

} // namespace host
