#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace velmo {

// Object names of a layered character's layers, for authoring tools that fill the layer references by name.
// The game makes them empty and never reads them.
struct JiaJieMao {
  std::vector<std::string> shangbanzhengRight, shangbanzhengLeft, shangzhengRight, shangzhengLeft, sbiRight, sbiLeft,
      xiaRight, xiaLeft;
};
struct YanYing {
  std::vector<std::string> biyanyingRight, biyanyingLeft, banzhengyanyingRight, banzhengyanyingLeft,
      zhengdayanyingRight, zhengdayanyingLeft;
};
struct YanXian {
  std::vector<std::string> banzhengyanxianRight, banzhengyanxianLeft, zhengdayanxianRight, zhengdayanxianLeft,
      biyanxianRight, biyanxianLeft;
};
struct MianMo {
  std::string mianmo;
  int mianmoType = 0;
  std::vector<std::string> doukeng, wugou;
};
struct MianBu {
  std::vector<std::string> doudou, zhexia, zhexiablender;
};
struct YanBu {
  std::vector<std::string> shuangyanpi, meitongRight, meitongLeft, xiumei;
};
struct ZhuangShi {
  std::vector<std::string> mianbuzhuangshi, toufa, toushi, erhuan, yanjing, xianglian, yifu, mianwen;
};
struct InitLayerName {
  std::string weipanglian, zuiba, fenbing, liangaoguang, bimaozz, heiyanquanRight, youguanglian, heiyanquanLeft,
      heiyanquanTPRight, heiyanquanTPLeft, zuibuxiaci, toufapaomo, zangtoufa, heitou, heitoumk, heitoutie, xifagao,
      srZaLuanMeiMao_Left, srZaLuanMeiMao_Right, zuibuchungao, yanQiuRight, meitongoriginal, yanQiuLeft, yanBaiRight,
      yanBaiLeft, yanpiRight, yanpiLeft, biyanRight, biyanLeft, shuangyanpiRight, shuangyanpiLeft, toufaoriginal,
      yifuoriginal, shenghucha, qianhucha, paomo, yanbumaskzd, yanbumaskbz;
  std::vector<std::string> bizigaoguang, biziyinying, saihong, kouhong, kouhongzhang, mianbuzhuangshi, toufa, toushi,
      erhuan, yanjing, xianglian, yifu, mianwen, huameiRight, huameiLeft, bimao;
  JiaJieMao jiajiemao;
  YanYing yanying;
  YanXian yanxian;
  MianMo mianmo;
  ZhuangShi zhuangshi;
  MianBu mianbu;
  YanBu yanbu;
};

// Single layers of a layered character, by face part (Right and Left are the character's own).
#define VELMO_ROLE_LAYERS(X)                                                                                          \
  X(mianBuNiSR) X(weipanglianSR) X(mianmoSR) X(fenbingSR) X(liangaoguangSR) X(youguanglianSR) X(mianbuSR) X(paomoSR) \
  X(biziyinyingSR) X(bizigaoguangSR) X(bimaozzSR) X(zuibaSR) X(zuibuxiaciSR) X(zuibuchungaoSR) X(shenghuchaSR)      \
  X(qianhuchaSR) X(yanQiuRightSR) X(yanQiuLeftSR) X(yanBaiRightSR) X(yanBaiLeftSR) X(yanpiRightSR) X(yanpiLeftSR)    \
  X(biyanRightSR) X(biyanLeftSR) X(shuangyanpiRightSR) X(shuangyanpiLeftSR) X(meitongoriginalSR)                     \
  X(heiyanquanRightSR) X(heiyanquanLeftSR) X(srZaLuanMeiMao_LeftSR) X(srZaLuanMeiMao_RightSR) X(heitouSR)           \
  X(heitoumkSR) X(toufapaomoSR) X(zangtoufaSR) X(toufaoriginalSR) X(yifuoriginalSR) X(xifagao)
// Layers by look: index i of every list of one part belongs to look i.
#define VELMO_ROLE_LOOKS(X)                                                                                           \
  X(doukengSR) X(wugouSR) X(doudouSR) X(zhexiaSR) X(zhexiablenderSR) X(mianbuzhuangshiSR) X(mianWenList) X(kouhongSR) \
  X(kouhongzhangSR) X(saihongSR) X(shuangyanpiSR) X(meitongRightSR) X(meitongLeftSR) X(biyanyingRightSR)              \
  X(biyanyingLeftSR) X(banzhengyanyingRightSR) X(banzhengyanyingLeftSR) X(zhengdayanyingRightSR)                      \
  X(zhengdayanyingLeftSR) X(banzhengyanxianRightSR) X(banzhengyanxianLeftSR) X(zhengdayanxianRightSR)                 \
  X(zhengdayanxianLeftSR) X(biyanxianRightSR) X(biyanxianleftSR) X(shangbanzhengjmRightSR) X(shangbanzhengjmLeftSR)   \
  X(shangzhengdajmRightSR) X(shangzhengdajmLeftSR) X(sbijmRightSR) X(sbijmLeftSR) X(xiajmRightSR) X(xiajmLeftSR)      \
  X(huameiRightSR) X(huameiLeftSR) X(xiumeiSR) X(toufaSR) X(toushiSR) X(erhuanSR) X(yanjingSR) X(xianglianSR)         \
  X(yifuSR)
#define VELMO_ROLE_OBJECTS(X) \
  X(yanbumaskObjbz) X(yanbumaskObjzd) X(heiyanquanTPRightSR) X(heiyanquanTPLeftSR) X(heitoutieSR)
#define VELMO_ROLE_SPRITES(X) X(mouthzhangmaskSR) X(moutnbimaskSR)

// The layers of a character drawn as a stack of sprites, all set in the layout; any may be left empty.
class CharacteLayerMode : public Component {
 public:
  VELMO_COMPONENT("CharacteLayerMode")
  using Layer = Ref<SpriteRenderer>;
  using Looks = std::vector<Ref<SpriteRenderer>>;

#define VELMO_DECLARE_LAYER(name) Layer name;
#define VELMO_DECLARE_LOOKS(name) Looks name;
#define VELMO_DECLARE_OBJECT(name) Ref<Node> name;
#define VELMO_DECLARE_SPRITE(name) SpritePtr name;
  VELMO_ROLE_LAYERS(VELMO_DECLARE_LAYER)
  VELMO_ROLE_LOOKS(VELMO_DECLARE_LOOKS)
  VELMO_ROLE_OBJECTS(VELMO_DECLARE_OBJECT)
  VELMO_ROLE_SPRITES(VELMO_DECLARE_SPRITE)
  std::vector<Ref<Node>> bimaoSR;
#undef VELMO_DECLARE_LAYER
#undef VELMO_DECLARE_LOOKS
#undef VELMO_DECLARE_OBJECT
#undef VELMO_DECLARE_SPRITE
  InitLayerName _initLayerName;

  void Describe(Fields& f) override;
};

}  // namespace velmo
