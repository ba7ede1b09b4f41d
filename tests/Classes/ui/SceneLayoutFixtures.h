#pragma once
// A layout table and a scene layout file over it, shared by the scene layout tests, the fuzz
// seeds and the benchmarks. The file declares a sheet, a batch and one Layout whose children
// cover every element kind, with valid ones and ones each check must skip.

namespace scenelayoutfixture {

inline constexpr const char* kSceneTable = "20,30,40,20,16,plate,plate.png\n"
                                           "100,100,30,30,16,picture\n"
                                           "100,200,40,20,16,number\n"
                                           "10,300,200,40,20,caption\n"
                                           "200,40,40,20,16,button\n";

inline constexpr const char* kSceneFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<GameScene enableHeader="false" pushSlideEnable="true" unbindOnExit="false">
  <Resources>
    <SpriteSheet plist="image/ui/test/sheet.plist" texture="image/ui/test/sheet.png"/>
    <SpriteSheet plist="../secret.plist" texture="image/ui/test/sheet.png"/>
    <Unknown/>
  </Resources>
  <SpriteBatch name="sheet" texture="image/ui/test/sheet.png" layer="1" zOrder="2"/>
  <Ignored/>
  <Layout path="layout/test/scene" groupName="grp" layer="5">
    <Sprite layoutName="plate" spriteBatch="sheet" texture="image/test/pic.png" tag="7" flipX="true"/>
    <Sprite layoutName="picture" texture="image/test/pic.png" layer="2"/>
    <Sprite texture="image/test/pic.png"/>
    <Sprite layoutName="plate"/>
    <Sprite layoutName="nowhere" texture="image/test/pic.png"/>
    <Sprite layoutName="plate" spriteBatch="nobatch"/>
    <Label layoutName="caption"/>
    <BitmapLabel layoutName="nowhere"/>
    <BitmapLabel layoutName="number"/>
    <Button layoutName="number"><Pressed/></Button>
    <BitmapLabel layoutName="number" text="12" anchor="0.5,0.5" zOrder="3"/>
    <Label layoutName="caption" text="caption words" rgb="255,0,0" autoNewLine="false"/>
    <Button layoutName="button" touchSe="SE_TYPE_CURSOR" tag="12" zOrder="2">
      <Idle spriteBatch="sheet" frameName="plate.png"/><Pressed spriteBatch="sheet" frameName="plate.png"/>
    </Button>
    <Button layoutName="button"><Idle spriteBatch="nobatch" frameName="plate.png"/></Button>
    <Other layoutName="plate"/>
  </Layout>
  <Layout path="layout/test/scene">
    <Sprite layoutName="picture" texture="image/test/pic.png"/>
  </Layout>
</GameScene>
)";

} // namespace scenelayoutfixture
