/*
 * Walks the whole map route and builds the scenery of every chapter. The route is made from the
 * chapter data, so InitMapData() has to run before MapRoute reads its button counts. One test
 * measures the distances between places on the route; the other composes everything and then asks
 * the diagnostics whether any piece was missing.
 */
#include <fmt/core.h>

#include "engine/system/diagnostics.h"
#include "framework/core/atlas_manager.h"
#include "framework/player/map_data.h"
#include "level/views/backdrop_view.h"
#include "meta/views/map_stretch.h"
#include "support/engine_test.h"

namespace fp {
namespace {

class MapScenery : public EngineTest {
 protected:
  static MapRoute Route() {
    MapData::Instance().InitMapData();
    return MapRoute(MapData::Instance().LMapBtnCount);
  }
};

TEST_F(MapScenery, EveryLevelStandsInItsChapterClearOfNeighboursBridgesAndSideButtons) {
  const MapRoute route = Route();
  ASSERT_EQ(route.Levels().size(), MapData::iMaxLevelID);
  Vec2 before;
  int level = 0;
  for (const Vec2& place : route.Levels()) {
    SCOPED_TRACE(++level);
    const int index = route.BendAt(place.y);
    ASSERT_EQ(route.Bends()[index].chapter, MapData::Instance().GetMapForLevelID(level));
    ASSERT_GT(Distance(place, before), 120);
    ASSERT_LT(std::abs(place.x), 200);
    // A level can lie near either end of its stretch, so the bend it belongs to and the next one
    // are both checked. This needs one more bend after the last level's own.
    for (const Bend& bend : {route.Bends()[index], route.Bends()[index + 1]}) {
      ASSERT_TRUE(!bend.bridge || Distance(place, bend.At(0)) > 130);
    }
    before = place;
  }
}

TEST_F(MapScenery, EveryPieceOfEveryChapterExists) {
  const MapRoute route = Route();
  // The results are not looked at. Composing is done for its requests, since pieces that cannot be
  // found show up in the diagnostics read at the end.
  for (size_t bend = 0; bend < route.Bends().size(); ++bend) ComposeStretch(route, bend);
  for (int chapter = 1; chapter <= MapData::iMapCount; ++chapter) {
    BuildBackdrop(GameObject::Create("Camera"), chapter);
    EXPECT_TRUE(
        AtlasManager::me().GetSprite(fmt::format("map_{:02}", chapter), AtlasType::mapImage));
  }
  EXPECT_THAT(Diagnostics::Get().missing, ::testing::IsEmpty());
}

}  // namespace
}  // namespace fp
