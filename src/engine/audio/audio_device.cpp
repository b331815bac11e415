#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/system/log.h"

namespace fp {
namespace {

constexpr int kSampleRate = 44100;  // as baked
constexpr int kBufferSamples = 1024;

bool isOpen = false;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a screenful of its own; the one line in our log is enough.
void SilenceAlsa() {
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
  using Setter = int (*)(decltype(&IgnoreAlsaError));
  if (setHandler) reinterpret_cast<Setter>(setHandler)(IgnoreAlsaError);
}

}  // namespace

bool AudioDevice::Open() {
  if (isOpen) return true;
  SilenceAlsa();
  // No change of format is allowed, so that decoded clips suit any device.
  isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
  if (!isOpen) {
    Log::Info("Playing without sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return isOpen;
}

void AudioDevice::Close() {
  if (!isOpen) return;
  isOpen = false;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::IsOpen() { return isOpen; }

}  // namespace fp
