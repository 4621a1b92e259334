#pragma once

namespace host {

class GameObject;

// The objects whose components have tasks, kept by GameObject so that the two task passes of a
// frame walk these alone. A component notes its object when a task outlives its start; the
// passes drop the object once none is left.
void NoteTaskObject(GameObject* object);

} // namespace host
