/*
 * Fetches pictures and files and hands the results to callbacks. Web pictures and in-memory
 * downloads run as routines through SendWebRequest, which drops requests that got no answer;
 * downloads to disk go straight to the Http service. Pictures from disk and from the web meet in
 * DecodePicture. The owner given by the caller bounds each operation.
 */
#include "framework/web/WebMgr.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"

namespace velmo {
namespace {

// The service is created on first use, and one that the engine already has is taken as it is.
Http& Web() {
  auto& engine = Engine::Get();
  if (Http* http = engine.Find<Http>()) return *http;
  return engine.Provide<Http>(engine);
}

constexpr std::string_view kFileScheme = "file://";

// Form posts and downloads: no waiting for a "100 Continue" before the body goes.
void PlainHeaders(HttpRequest& request) {
  request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  request.headers.emplace_back("Expect", "");
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle after the first co_await.
Routine ReadLocalPicture(std::string url, std::function<void(std::shared_ptr<const WebTexture>)> cb,
                         std::function<void()> damaged) {
  co_await NextFrame();  // as a web answer would, in a later frame
  std::ifstream in(url.substr(kFileScheme.size()), std::ios::binary);
  if (!in) {
    log::Info("could not read the picture {}", url);
    // A file that cannot be opened calls neither `cb` nor `damaged`; the latter is for one that
    // was read but did not decode.
    co_return;
  }
  std::stringstream all;
  all << in.rdbuf();
  if (auto picture = WebMgr::DecodePicture(all.str(), url)) {
    if (cb) cb(std::move(picture));
  } else {
    log::Warn("{} is not a picture", url);
    if (damaged) damaged();
  }
}

}  // namespace

std::shared_ptr<WebTexture> WebMgr::DecodePicture(const std::string& bytes, const std::string& name) {
  // Empty input is common to an empty file and an answer without a body, and counts as no picture.
  if (bytes.empty()) return nullptr;
  auto image = Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  if (!image) return nullptr;
  auto picture = std::make_shared<WebTexture>();
  picture->name = name;
  picture->width = image->width;
  picture->height = image->height;
  // The pixels are moved, not copied, so `image` must not be read for them afterwards.
  picture->rgba = std::move(image->pixels);
  return picture;
}

void WebMgr::ReqTexture(const std::string& url, std::function<void(std::shared_ptr<const WebTexture>)> cb, Owner owner,
                        std::function<void()> damaged) {
  if (url.empty()) return;
  auto& routines = Engine::Get().routines;
  if (url.starts_with(kFileScheme)) {
    routines.Start(owner, ReadLocalPicture(url, std::move(cb), std::move(damaged)));
    return;
  }
  routines.Start(owner, SendWebRequest(HttpRequest{.url = url}, [url, cb = std::move(cb)](const HttpResponse& answer) {
                   // The body decides, not the status: an error page does not decode and ends in
                   // the warning with its status.
                   if (auto picture = DecodePicture(answer.body, url)) {
                     if (cb) cb(std::move(picture));
                   } else {
                     log::Warn("the answer for a picture ({}) is not a picture", answer.status);
                   }
                 }));
}

void WebMgr::DownloadFile(const std::string& url, std::filesystem::path downloadFilePathAndName,
                          std::function<void(float)> downloadProgress, std::function<void()> finishCb, Owner owner) {
  // These two seconds hold as set, since this request does not pass through SendWebRequest.
  HttpRequest request{.url = url, .connectTimeout = 2, .timeout = 2};
  PlainHeaders(request);
  Web().Download(owner, std::move(request), std::move(downloadFilePathAndName),
                 [progress = std::move(downloadProgress), finish = std::move(finishCb)](const HttpResponse& answer) {
                   // A failed download returns without calling either callback, so a caller that
                   // must know of failure cannot wait for them.
                   if (!answer.Ok()) return;
                   // Progress comes before finish, so a listener has seen 1 by the time the end is
                   // announced.
                   if (progress) progress(1);
                   if (finish) finish();
                 });
}

void WebMgr::DownloadFile(const std::string& url, std::function<void(std::optional<std::string>)> finishCb,
                          Owner owner) {
  HttpRequest request{.url = url, .connectTimeout = 2, .timeout = 2};
  PlainHeaders(request);
  Engine::Get().routines.Start(
      owner, SendWebRequest(std::move(request), [finish = std::move(finishCb)](const HttpResponse& answer) {
        if (answer.Ok()) {
          if (finish) finish(answer.body);
          return;
        }
        // The transport's own message is preferred; without one, a 404 is logged as "status 404".
        log::Error("download failed: {}",
                   answer.error.empty() ? fmt::format("status {}", answer.status) : answer.error);
        if (finish) finish(std::nullopt);
      }));
}

HttpRequest WebMgr::CreateWebRequest(const std::string& url, const std::string& jsonData,
                                     const std::string& contentType, const std::string& verb) {
  HttpRequest request{.url = url, .timeout = 10};
  // The match is exact: only "POST" posts, and any other text becomes a GET.
  request.method = verb == "POST" ? HttpRequest::Method::Post : HttpRequest::Method::Get;
  if (!jsonData.empty()) request.body = jsonData;
  if (!contentType.empty()) request.headers.emplace_back("Content-Type", contentType);
  request.headers.emplace_back("Expect", "");
  return request;
}

Routine WebMgr::SendWebRequest(HttpRequest webRequest, Answer callback) {
  // Replaces whatever the caller set, so the ten seconds from CreateWebRequest become five here.
  webRequest.timeout = 5;
  // The smaller limit wins: a connect timeout of 2 stays 2, and 30 becomes 5.
  webRequest.connectTimeout = std::min(webRequest.connectTimeout, 5.0);
  const HttpResponse answer = co_await Web().Send(std::move(webRequest));
  // Status 0 stands for no answer at all. An HTTP error such as 500 is still an answer and goes to
  // the callback, which has to check it.
  if (answer.status == 0) {
    log::Info("web request got no answer: {}", answer.error);
    co_return;
  }
  if (callback) callback(answer);
}

}  // namespace velmo
