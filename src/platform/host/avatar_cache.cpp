/*
 * Puts the picture of a web address into an Image, from disk when a file for that address exists
 * and from the network otherwise. SetAsyncImage picks the routine, and LoadLocalImage goes on to
 * DownloadImage when its file does not decode, so a good download replaces the bad file. The
 * download spans several frames, so the routines hold the address by value and the image as a Ref,
 * which Show tests before it uses it.
 */
#include "platform/host/avatar_cache.h"

#include <filesystem>

#include "engine/net/http.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/ui/image.h"
#include "framework/core/strings.h"

namespace fp {
namespace {

// 32-bit FNV-1a. The files outlive the run, so the hash must never change.
int32_t Hash(const std::string& text) {
  uint32_t hash = 2166136261u;
  // The product is meant to wrap at 32 bits. Reading the bytes as unsigned char keeps those above
  // 127 from being sign-extended, which would change the file names.
  for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
  // The result can be negative, so a file name may begin with a minus sign.
  return static_cast<int32_t>(hash);
}

std::string FileFor(const std::string& url) {
  return AvatarCache::path() + std::to_string(Hash(url));
}

bool IsWebAddress(const std::string& url) {
  const std::string lower = ToLower(url);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

void Show(Picture picture, Ref<Image> image) {
  if (image) image->sprite = Sprite::FromPicture("Avatar", std::move(picture)).WithPivot({0, 0});
}

}  // namespace

std::string AvatarCache::path() {
  const std::string folder = Device::persistentDataPath + "/ImageCache/";
  std::filesystem::create_directories(folder);
  return folder;
}

void AvatarCache::SetAsyncImage(Component& runner, const std::string& url, Image& image) {
  const bool cached = Files::Exists(FileFor(url));
  runner.StartRoutine((cached ? LoadLocalImage : DownloadImage)(url, image));
}

Routine AvatarCache::DownloadImage(std::string url, Ref<Image> image) {
  if (!IsWebAddress(url)) {
    Log::Warning("An avatar must have an http or https address");
    co_return;
  }
  Log::Info("downloading new image:{}", FileFor(url));
  const HttpRequest request{.url = url, .follow_redirects = true};
  const PendingResponse download = Http::Send(request);
  while (!download.IsDone()) co_await NextFrame();

  // Decoding is the one test of success: a failed request and a reply that is no picture both end
  // here.
  std::optional<Picture> picture = Picture::Decode(download.Response().body);
  if (!picture) {
    Log::Warning("The avatar download gave no picture. {}", download.Response().error);
    co_return;
  }
  // The file must be written before Show, which takes the picture by move and leaves nothing to
  // encode.
  Guarded([&] { Files::Replace(FileFor(url), picture->EncodePng()); });
  Show(std::move(*picture), image);
}

Routine AvatarCache::LoadLocalImage(std::string url, Ref<Image> image) {
  Log::Info("getting local image:file:///{}", FileFor(url));
  if (std::optional<Picture> picture = Picture::Decode(Files::Read(FileFor(url)))) {
    Show(std::move(*picture), image);
  } else {
    co_await DownloadImage(url, image);
  }
}

}  // namespace fp
