// CPU-side texture storage, half floats and the temporary render texture pool.
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/render/half_float.h"
#include "engine/render/render_texture.h"

namespace tt {
namespace {

// 65504 is the largest finite half, so 1e6 becomes infinity, and 1e-9 is far below the smallest
// subnormal and becomes 0. One third keeps 11 significant bits: 1365 / 4096 = 0.333251953125.
// 6.0e-5 lies under 2^-14, where the step is 2^-24, and rounds to 1007 steps.
TEST(HalfFloat, RoundTripsAndRounds) {
    struct Case {
        float in, out;
    };
    for (const Case c :
         {Case{0.0f, 0.0f}, Case{1.0f, 1.0f}, Case{-2.5f, -2.5f}, Case{0.25f, 0.25f},
          Case{65504.0f, 65504.0f}, Case{1e6f, std::numeric_limits<float>::infinity()}, Case{1e-9f, 0.0f},
          Case{1.0f / 3.0f, 0.333251953125f}, Case{6.0e-5f, 6.002187728881836e-05f} /* subnormal */}) {
        EXPECT_FLOAT_EQ(HalfToFloat(FloatToHalf(c.in)), c.out) << c.in;
    }
}

// SetPixel changes the stored bytes only; Apply raises the version that marks them as changed. The
// colours used fit a half float exactly, so they can be compared for equality.
TEST(Texture2D, HalfFloatPixelsKeepTheirValuesAndChangesAreTracked) {
    auto texture = Texture2D::Create(256, 256, TextureFormat::RGBA16F);
    const auto firstVersion = texture->version();
    texture->SetPixel(44, 129, {0.5f, 1.0f, 0.125f, 0.75f});
    EXPECT_EQ(texture->version(), firstVersion) << "not applied yet";
    texture->Apply();
    EXPECT_GT(texture->version(), firstVersion);
    EXPECT_EQ(texture->GetPixel(44, 129), Color(0.5f, 1.0f, 0.125f, 0.75f));
    EXPECT_EQ(texture->GetPixel(300, 0), colors::CLEAR) << "outside reads transparent";
}

// An Image stores its top row first, a texture its bottom row first, so image row 0 ends up at y =
// 1.
TEST(Texture2D, FromImageFlipsRowsSoThePictureTopIsAtTheTop) {
    Image image{.width = 1, .height = 2, .rgba = {255, 0, 0, 255, 0, 0, 255, 255}};  // red above blue
    auto texture = Texture2D::FromImage(image);
    EXPECT_EQ(texture->GetPixel(0, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(texture->GetPixel(0, 0), Color(0, 0, 1, 1));
}

TEST(Texture2D, FromMovedImageTakesItsBufferAndFlipsItInPlace) {
    // Three rows, so that the middle one must stay where it is.
    Image image{.width = 1, .height = 3, .rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255}};
    // Taken before the move: finding the same address in the texture proves the pixels were not
    // copied.
    const std::uint8_t* buffer = image.rgba.data();
    auto texture = Texture2D::FromImage(std::move(image), FilterMode::Point, WrapMode::Repeat);
    EXPECT_EQ(texture->bytes().data(), buffer);
    EXPECT_EQ(texture->GetPixel(0, 2), Color(1, 0, 0, 1));
    EXPECT_EQ(texture->GetPixel(0, 1), Color(0, 1, 0, 1));
    EXPECT_EQ(texture->GetPixel(0, 0), Color(0, 0, 1, 1));
    EXPECT_EQ(texture->filterMode(), FilterMode::Point);
    EXPECT_EQ(texture->wrapMode(), WrapMode::Repeat);
    EXPECT_GT(texture->version(), 1u);  // the device uploads it

    // A buffer shorter than the picture: the right size, clear pixels, as when copying.
    auto shortOne = Texture2D::FromImage(Image{.width = 2, .height = 2, .rgba = {1, 2, 3, 4}});
    // 2 x 2 pixels of 4 bytes need 16, and only 4 were given.
    EXPECT_EQ(shortOne->bytes().size(), 16u);
    EXPECT_EQ(shortOne->GetPixel(1, 1), colors::CLEAR);
}

// Raw bytes are not flipped. Pixel (1, 0) is bytes 2 and 3, (0, 255), and pixel (0, 1) is bytes 4
// and 5, (51, 0). The channels RG8 lacks read back as blue 0 and alpha 1.
TEST(Texture2D, FromBytesTakesRawStorageAsItIs) {
    std::vector<std::uint8_t> cells{10, 200, 0, 255, 51, 0, 7, 8};  // RG8, 2 x 2, row 0 at the bottom
    const std::uint8_t* buffer = cells.data();
    auto texture = Texture2D::FromBytes(2, 2, TextureFormat::RG8, std::move(cells), FilterMode::Point);
    EXPECT_EQ(texture->bytes().data(), buffer);
    EXPECT_EQ(texture->bytesPerPixel(), 2);
    EXPECT_EQ(texture->GetPixel(1, 0), Color(0, 1, 0, 1));
    EXPECT_EQ(texture->GetPixel(0, 1), Color(51 / 255.0f, 0, 0, 1));
    texture->SetPixel(1, 1, Color(1, 0.2f, 0.9f, 0.5f));  // blue and alpha have no channel
    EXPECT_EQ(texture->GetPixel(1, 1), Color(1, 0.2f, 0, 1));
    EXPECT_EQ(texture->filterMode(), FilterMode::Point);
    EXPECT_GT(texture->version(), 1u);

    // Seven bytes where 2 x 2 x 2 = 8 are needed: none of them are kept, and the storage is all
    // zeros.
    auto shortOne = Texture2D::FromBytes(2, 2, TextureFormat::RG8, std::vector<std::uint8_t>(7, 9));
    EXPECT_EQ(shortOne->bytes(), std::vector<std::uint8_t>(8, 0));
}

TEST(Texture2D, ReleasedPixelsGoOnlyOnceUploaded) {
    auto texture = Texture2D::FromRGBA8(2, 1, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    // Only a request at this point. The bytes go when MarkUploaded reports that the device has
    // them, or at once if it already did, as in the second half of the test.
    texture->ReleasePixelsAfterUpload();
    EXPECT_EQ(texture->GetPixel(1, 0), Color(0, 0, 1, 1)) << "kept until the device has it";
    texture->MarkUploaded();  // as a device does after uploading
    EXPECT_TRUE(texture->bytes().empty());
    EXPECT_EQ(texture->GetPixel(1, 0), colors::CLEAR);
    const auto version = texture->version();
    // With the storage gone there is nothing to write to, so neither the writes nor Apply may
    // raise the version, which would announce pixels that no longer exist.
    texture->SetPixel(0, 0, colors::WHITE);
    texture->SetPixelsRGBA8(std::vector<std::uint8_t>(8, 255));
    texture->Apply();
    EXPECT_EQ(texture->version(), version) << "writes after the release are ignored";

    auto uploaded = Texture2D::Create(4, 4);
    uploaded->MarkUploaded();
    uploaded->ReleasePixelsAfterUpload();
    EXPECT_TRUE(uploaded->bytes().empty()) << "already uploaded: released at once";
}

TEST(RenderTexturePool, ReusesReleasedTexturesOfTheSameKind) {
    // The pool is shared by the whole process, so textures left by earlier code would upset the
    // counts below.
    RenderTexture::ClearTemporaryPool();
    auto first = RenderTexture::GetTemporary(64, 32);
    RenderTexture::ReleaseTemporary(first);
    RenderTexture::ReleaseTemporary(first);  // twice: ignored
    EXPECT_EQ(RenderTexture::temporaryFreeCount(), 1);
    // Format has to match as well as size. This call must leave the free texture alone, so that
    // the next one can still get it.
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, TextureFormat::RGBA16F), first) << "other format";
    EXPECT_EQ(RenderTexture::GetTemporary(64, 32), first);
    EXPECT_EQ(RenderTexture::temporaryFreeCount(), 0);
    // The pool takes back only textures it handed out itself.
    RenderTexture::ReleaseTemporary(RenderTexture::Create(8, 8));  // not from the pool: ignored
    EXPECT_EQ(RenderTexture::temporaryFreeCount(), 0);
}

}  // namespace
}  // namespace tt
