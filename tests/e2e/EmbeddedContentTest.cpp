#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "game/GameContent.h"

namespace petri {
namespace {

// The content shipped in the binary is what players get: it must load whole, with no error.
TEST(EmbeddedContentTest, LoadsWithoutErrors) {
    World world;
    RegisterGameContent();
    const LoadResult result = Content::Instance().LoadEmbedded();
    EXPECT_TRUE(result.Ok()) << result.ToString();
}

}  // namespace
}  // namespace petri
