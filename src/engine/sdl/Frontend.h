#pragma once
// The window front end: an SDL2 window, renderer, audio and input behind the engine's interfaces.
