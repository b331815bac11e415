/*
 * Looks a path up as one kind of resource after another. ResourceRequest holds just the path and
 * the frame it was made in; its Result repeats the lookup at each call.
 */
#include "engine/resource_load.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/system/resources.h"
#include "engine/system/time.h"

namespace fp {

// The order decides when several kinds share a path: a template hides a sprite, and either hides a
// text.
std::any LoadResource(std::string_view path) {
  if (Template found = Template::Find(path)) return found;
  if (Sprite found = Sprite::Find(path)) return found;
  if (auto found = Resources::ReadText(path)) return std::move(*found);
  if (auto found = Resources::Locate(path, {".ogg"}) ? AudioClip::Load(path) : nullptr) {
    return found;
  }
  return {};
}

ResourceRequest::ResourceRequest(std::string path)
    : path_(std::move(path)), frame_(Time::Frame()) {}

bool ResourceRequest::IsDone() const { return Time::Frame() > frame_; }

std::any ResourceRequest::Result() const { return IsDone() ? LoadResource(path_) : std::any(); }

}  // namespace fp
