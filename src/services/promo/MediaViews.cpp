/*
 * Loads and shows the panel's icon, video and GIF, and opens the promoted page. The three loading
 * routines share EachLocation, which collects a medium's locations, fetches them one after another
 * and passes readable bytes to the routine's own lambda. Decoding or playing happens in that
 * lambda, and the loaded callback follows on success. The GIF player is a small state machine:
 * SetGif prepares the frames, Play starts them, Update advances them by engine time, and Stop or
 * Clear ends playback.
 */
#include "services/promo/MediaViews.h"

#include "engine/Engine.h"
#include "engine/media/GifDecoder.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/web/WebMgr.h"
#include "platform/Platform.h"
#include "services/promo/ADInsideConfigMgr.h"
#include "services/promo/ADInsideUIData.h"

namespace velmo::ADInsideUI_UI {

namespace {
// Every location a medium is found at, in order, each with its bytes; locations that cannot be read are left out.
Routine EachLocation(std::string url, bool isLoadServer, double timeout,
                     std::function<void(const std::string& location, const std::string& bytes)> found) {
  // The list is complete before the first fetch starts. If two locations can be read, found runs
  // twice, in list order.
  std::vector<std::string> locations;
  // The lambda may hold locations by reference because the vector lives in this coroutine's frame,
  // which stays alive while the call is awaited.
  co_await ADInsideConfigMgr::UseUrl(std::move(url), isLoadServer, timeout,
                                     [&locations](const std::string& location) { locations.push_back(location); });
  for (const std::string& location : locations)
    if (const auto bytes = co_await Fetch(location, timeout)) found(location, *bytes);
}
}  // namespace

// ---- icon

void UniIcon::Describe(Fields& f) { f("icon", icon); }

Routine UniIcon::SetIconFromUrlCoroutine(std::string url, bool isLoadServer, double timeout,
                                         std::function<void()> loaded) {
  co_await EachLocation(std::move(url), isLoadServer, timeout,
                        [this, loaded](const std::string& location, const std::string& bytes) {
                          const auto picture = WebMgr::DecodePicture(bytes, location);
                          // Bytes that do not decode leave the icon as it was, and loaded is not
                          // called, so they add nothing to the panel's loadNum.
                          if (!picture || !icon) return;
                          icon->SetPixels(picture->width, picture->height, picture->rgba.data());
                          Util::Log("Icon加载完成~");
                          if (loaded) loaded();
                        });
}

// ---- video

void UniVideo::Describe(Fields& f) { f("player", player); }

Routine UniVideo::UseUrl(std::string url, bool isLoadServer, double timeout, std::function<void()> started,
                         std::function<void()> loaded) {
  // Runs before any location is known, so it is also called for a video that never loads.
  if (started) started();
  co_await EachLocation(std::move(url), isLoadServer, timeout,
                        [this, loaded](const std::string&, const std::string& bytes) {
                          if (!player || !player->Play(bytes)) {
                            Util::LogError("video cannot be played");
                            return;
                          }
                          if (loaded) loaded();
                        });
}

// ---- GIF

void LoopixImage::Describe(Fields& f) { f("m_rawImage", m_rawImage)("m_outputDebugLog", m_outputDebugLog); }

// isLoadLocal is handed on in the isLoadServer place of EachLocation, so true means the same here
// as it does for the icon and the video.
Routine LoopixImage::SetGifFromUrlCoroutine(std::string url, bool isLoadLocal, double timeout, bool autoPlay,
                                            std::function<void()> loaded) {
  if (!m_rawImage) m_rawImage = Ref<Picture>(GetNode().Get<Picture>());
  co_await EachLocation(std::move(url), isLoadLocal, timeout,
                        [this, autoPlay, loaded](const std::string&, const std::string& bytes) {
                          if (!SetGif(bytes)) return;
                          if (autoPlay) Play();
                          if (loaded) loaded();
                        });
}

// The old frames go first, so a failed decode leaves the picture empty. On success the height
// follows from the width: a 200 by 100 animation in a rect 300 wide gets a height of 300 * 100 /
// 200 = 150.
bool LoopixImage::SetGif(const std::string& bytes) {
  Clear();
  state_ = State::Loading;
  const auto animation = DecodeGif(bytes);
  if (!animation) {
    Util::LogError("Gif texture get error.");
    state_ = State::None;
    return false;
  }
  for (const GifFrame& frame : animation->frames)
    m_gifTextureList.push_back({Texture::FromPixels({animation->width, animation->height}, frame.rgba), frame.delay});
  state_ = State::Ready;
  loopCount_ = animation->loopCount;
  width_ = animation->width;
  height_ = animation->height;
  // The picture takes the animation's proportions within the width it was given.
  if (m_rawImage)
    if (auto* rect = m_rawImage->GetNode().Get<RectTransform>(); rect && width_ > 0)
      rect->sizeDelta.y = rect->sizeDelta.x * static_cast<float>(height_) / static_cast<float>(width_);
  return true;
}

// Needs a successful SetGif first, since that sets Ready, and begins at the first frame. The
// checks here are what let ShowFrame use the picture and the list without testing them.
void LoopixImage::Play() {
  if (state_ != State::Ready) {
    Util::LogWarning("State is not READY.");
    return;
  }
  if (!m_rawImage || m_gifTextureList.empty()) {
    Util::LogError("Raw Image or GIF Texture is nothing.");
    return;
  }
  state_ = State::Playing;
  m_gifTextureIndex = 0;
  m_nowLoopCount = 0;
  ShowFrame();
}

void LoopixImage::ShowFrame() {
  const Frame& frame = m_gifTextureList[m_gifTextureIndex];
  m_rawImage->SetTexture(frame.texture);
  m_delayTime = Engine::Get().time.now + frame.delay;
}

// Moves on by one frame at most per call, and ShowFrame counts the next delay from the current
// time, so a late update lengthens the pass and skips no frames.
void LoopixImage::Update(float) {
  if (state_ != State::Playing || !m_rawImage || m_gifTextureList.empty()) return;
  if (Engine::Get().time.now < m_delayTime) return;
  if (++m_gifTextureIndex >= static_cast<int>(m_gifTextureList.size())) {
    m_gifTextureIndex = 0;
    // With 3 frames and loopCount_ 2, the index wraps after frames 0, 1, 2 and again after the
    // next 0, 1, 2; the second wrap brings m_nowLoopCount to 2 and playback stops. With loopCount_
    // 0 the counter is never advanced.
    if (loopCount_ > 0 && ++m_nowLoopCount >= loopCount_) {
      m_gifTextureIndex = static_cast<int>(m_gifTextureList.size()) - 1;  // the last frame stays up
      Stop();
      return;
    }
  }
  ShowFrame();
}

void LoopixImage::Stop() {
  if (state_ != State::Playing && state_ != State::Pause) {
    Util::LogWarning("State is not Playing and Pause.");
    return;
  }
  // Ready and not None, because the frames are kept: Play can start them again from the first.
  state_ = State::Ready;
}

void LoopixImage::Clear() {
  // The picture is detached from its texture before the list that shares ownership of it is
  // emptied.
  if (m_rawImage) m_rawImage->SetTexture(nullptr);
  m_gifTextureList.clear();
  state_ = State::None;
}

void LoopixImage::OnDestroyed() { Clear(); }

// ---- store jump

void BtnJumpApp::JumpAppStore(const std::string& url, const std::string&, const std::function<void()>& callBack) {
  // Comes first, so the callback runs even when the address is then refused or no platform host is
  // found.
  if (callBack) callBack();
  if (!IsWebAddress(url)) {
    Util::LogError("not opened, not an http or https address: " + url);
    return;
  }
  if (auto* host = platform::PlatformHost::Find()) host->Call(platform::Area::Device, "openURL", {url});
}

VELMO_REGISTER(UniIcon);
VELMO_REGISTER(UniVideo);
VELMO_REGISTER(LoopixImage);

}  // namespace velmo::ADInsideUI_UI
