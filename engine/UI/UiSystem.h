#pragma once

namespace engine {

// Plugs the user interface into the frame (once; later calls do nothing):
//  input phase    Input::BeginFrame (this frame's edges)
//  pointer phase  EventSystem::Process (raycasts and pointer events)
//  layout phase   root canvases placed over the screen, layout groups arranged (parents first),
//                 dirty meshes rebuilt (headless too, so tests can read them)
//  draw phase     DrawList::Build
//  after the frame's destructions, the draw list forgets destroyed graphics; on an engine
//  reset every pointer, key and command is forgotten.
void InstallUi();

// The layout phase's work, callable on its own (a test that wants rectangles right now).
void LayoutUi();

}  // namespace engine
