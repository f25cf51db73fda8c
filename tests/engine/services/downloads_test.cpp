/*
 * Runs the network client, the package loader and the picture decoder against a local server and
 * sample files made on the spot. A test polls the client in short frames until a transfer or a
 * load says it is done. Packages pass from the server through a check into a cache in a scratch
 * folder, and the tests look at both ends: at what loads, and at which files are left behind.
 */
#include <gmock/gmock.h>

#include "engine/graphics/atlas.h"
#include "engine/services/http.h"
#include "engine/services/package_load.h"
#include "engine/services/picture.h"
#include "support/loopback_server.h"
#include "support/sample_files.h"

namespace dalomi {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Manner = LoopbackServer::Answer::Manner;
using Method = HttpRequest::Method;

constexpr char kAtlas[] = R"({"pages": [{"file": "atlases/A_0.png", "width": 4, "height": 4}],
  "sprites": {"dot": {"page": 0, "rect": [0, 0, 4, 4], "quad": [0, 0, 4, 4], "bounds": [0, 0, 4, 4]}}})";

class Downloads : public testing::Test {
 protected:
  // Returns a copy of the finished transfer, also when it failed. The loop has no limit of its own
  // and relies on the request's timeout to end it.
  HttpTransfer Fetch(HttpRequest request, std::chrono::milliseconds timeout = LoopbackServer::kPatience) {
    request.timeout = timeout;
    const auto transfer = _http->Send(request);
    while (!transfer->done) Frame();
    return *transfer;
  }

  std::shared_ptr<const AssetPackage> LoadPackage(int version) {
    PackageLoad load(*_http, _folder / "cache", _server.Url("/package"), version,
                     [](const AssetPackage& package) { package.LoadAtlas("A"); });
    while (!load.Poll()) Frame();
    // A load ends with either a package or an error, never with both or neither.
    EXPECT_EQ(load.Error().empty(), load.Package() != nullptr);
    return load.Package();
  }

  void Frame() {
    _http->Poll();
    std::this_thread::sleep_for(1ms);
  }

  ScratchFolder _folder;
  LoopbackServer _server;
  // Declared last, so it is destroyed first, while the server and the folder still exist.
  std::unique_ptr<HttpClient> _http = MakeNetworkClient();
};

TEST_F(Downloads, SendsEachMethodAndKeepsFormFieldsInOrder) {
  _server.Serve("/a", {.body = "answer"});
  const std::string url = _server.Url("/a");
  EXPECT_EQ(Fetch({.method = Method::Post, .url = url, .form = {{"z", "a&b =가"}, {"a", ""}}}).body, "answer");
  EXPECT_EQ(Fetch({.url = url}).progress, 1);
  EXPECT_TRUE(Fetch({.method = Method::Head, .url = url}).Succeeded());
  // z stays before a, an empty value still sends its name, and the UTF-8 bytes of 가 are escaped
  // one by one.
  EXPECT_THAT(_server.Requests(), ElementsAre("POST /a z=a%26b%20%3D%EA%B0%80&a=", "GET /a", "HEAD /a"));
}

TEST_F(Downloads, EveryBadAnswerEndsWithAnErrorAndNoBody) {
  const std::pair<LoopbackServer::Answer, const char*> cases[] = {
      {{.body = "sorry", .status = 503}, "503"},
      {{.body = "half", .manner = Manner::CutOff}, "partial"},
      {{.manner = Manner::Endless}, "larger"},
      {{.status = 302, .location = "file:///etc/passwd"}, "protocol"},
  };
  for (const auto& [answer, error] : cases) {
    _server.Serve("/a", answer);
    const HttpTransfer transfer = Fetch({.url = _server.Url("/a")});
    EXPECT_THAT(transfer.error, HasSubstr(error));
    // Whatever had arrived, such as "sorry" or "half", is dropped, so a caller cannot take it for
    // an answer.
    EXPECT_EQ(transfer.body, "");
  }
  _server.Serve("/a", {.manner = Manner::Never});
  EXPECT_THAT(Fetch({.url = _server.Url("/a")}, 100ms).error, HasSubstr("Timeout"));
  EXPECT_FALSE(Fetch({.url = "file:///etc/passwd"}).Succeeded());
  // Comes last, as the cases above need the server to answer or at least to accept them.
  _server.Stop();
  EXPECT_THAT(Fetch({.url = _server.Url("/a")}).error, HasSubstr("connect"));
}

TEST_F(Downloads, APackageIsCachedByVersionAndFetchedAgainWhenTheCopyIsDamaged) {
  _server.Serve("/package",
                {Zip({{"atlases/A.json", kAtlas}, {"atlases/A_0.png", RedPicture(4, 4)}, {"../escaped", "x"}})});
  ASSERT_TRUE(LoadPackage(0));
  // The one file is the package itself. Its entries, among them the one that points out of the
  // folder, are not written out.
  ASSERT_EQ(_folder.Files().size(), 1u);
  ASSERT_TRUE(WriteWholeFile(_folder / *_folder.Files().begin(), "damaged"));
  // The damaged copy must be replaced as well as fetched anew, since the next load has no server
  // to turn to.
  ASSERT_TRUE(LoadPackage(0));

  _server.Stop();
  const auto cached = LoadPackage(0);
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->LoadAtlas("A")->Probe("dot")->page->decode(1).At(1, 1), (Rgba{255, 0, 0, 255}));
  // Only version 0 is in the cache, so with the server stopped version 1 cannot be had.
  EXPECT_FALSE(LoadPackage(1));
}

TEST_F(Downloads, AnUnsoundPackageNeverEntersTheCache) {
  const std::string sound =
      Zip({{"atlases/A.json", kAtlas}, {"atlases/A_0.png", RedPicture(4, 4)}, {"note", "checked"}});
  const std::string no_picture = Zip({{"atlases/A.json", kAtlas}, {"atlases/A_0.png", "text"}});
  const std::string oversized =
      Zip({{"atlases/A.json", kAtlas}, {"atlases/A_0.png", RedPicture(AssetPackage::kLargestPageSide + 1, 4)}});
  std::string flipped = sound;
  // Changes one bit of an entry that the atlas does not use, so the archive's own checksum has to
  // notice it. Finding the text relies on Zip storing it uncompressed.
  flipped[flipped.find("checked")] ^= 1;
  // After the broken archives come whole ones with bad contents: a page that is text, a page too
  // wide, a missing page, broken JSON and no atlas at all.
  for (const std::string& zip : {std::string(), sound.substr(0, sound.size() - 30), flipped, no_picture, oversized,
                                 Zip({{"atlases/A.json", kAtlas}}), Zip({{"atlases/A.json", "{"}}), Zip({{"b", ""}})}) {
    _server.Serve("/package", {zip});
    EXPECT_FALSE(LoadPackage(0));
    EXPECT_THAT(_folder.Files(), testing::IsEmpty());
  }
}

TEST(Pictures, OnlyWholePngAndJpegFilesOfASensibleSizeDecode) {
  for (const auto format : {PictureFormat::Png, PictureFormat::Jpeg}) {
    const auto picture = DecodePicture(RedPicture(3, kLargestPictureSide, format));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->height, kLargestPictureSide);
    // JPEG does not keep colours exactly, so red only has to stand far above blue.
    EXPECT_GT(picture->At(0, 0)[0] - picture->At(0, 0)[2], 240);
    EXPECT_FALSE(DecodePicture(RedPicture(kLargestPictureSide + 1, 3, format)));
    // Begins as a proper file does but breaks off after 45 bytes.
    EXPECT_FALSE(DecodePicture(RedPicture(8, 8, format).substr(0, 45)));
  }
  EXPECT_FALSE(DecodePicture("<svg width='4' height='4'/>"));
}

}  // namespace
}  // namespace dalomi
