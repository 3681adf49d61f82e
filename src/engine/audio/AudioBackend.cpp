/*
 * Holds the pointer to the backend in use and falls back to the null backend while none is set.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/NullAudioBackend.h"

namespace engine {

namespace {
AudioBackend* g_backend = nullptr;
}

AudioBackend& AudioBackend::current() {
  return g_backend ? *g_backend : NullAudioBackend::instance();
}

void AudioBackend::setCurrent(AudioBackend* backend) { g_backend = backend; }

}  // namespace engine
