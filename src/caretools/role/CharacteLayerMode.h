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

// The layers of a character drawn as a stack of sprites, all set in the layout; any may be left empty.
class CharacteLayerMode : public Component {
 public:
  VELMO_COMPONENT("CharacteLayerMode")
  using Layer = Ref<SpriteRenderer>;
  using Looks = std::vector<Ref<SpriteRenderer>>;

  // Single layers, by face part (Right and Left are the character's own).
  Layer mianBuNiSR, weipanglianSR, mianmoSR, fenbingSR, liangaoguangSR, youguanglianSR, mianbuSR, paomoSR,
      biziyinyingSR, bizigaoguangSR, bimaozzSR, zuibaSR, zuibuxiaciSR, zuibuchungaoSR, shenghuchaSR, qianhuchaSR,
      yanQiuRightSR, yanQiuLeftSR, yanBaiRightSR, yanBaiLeftSR, yanpiRightSR, yanpiLeftSR, biyanRightSR, biyanLeftSR,
      shuangyanpiRightSR, shuangyanpiLeftSR, meitongoriginalSR, heiyanquanRightSR, heiyanquanLeftSR,
      srZaLuanMeiMao_LeftSR, srZaLuanMeiMao_RightSR, heitouSR, heitoumkSR, toufapaomoSR, zangtoufaSR, toufaoriginalSR,
      yifuoriginalSR, xifagao;
  // Layers by look: index i of every list of one part belongs to look i.
  Looks doukengSR, wugouSR, doudouSR, zhexiaSR, zhexiablenderSR, mianbuzhuangshiSR, mianWenList, kouhongSR,
      kouhongzhangSR, saihongSR, shuangyanpiSR, meitongRightSR, meitongLeftSR, biyanyingRightSR, biyanyingLeftSR,
      banzhengyanyingRightSR, banzhengyanyingLeftSR, zhengdayanyingRightSR, zhengdayanyingLeftSR,
      banzhengyanxianRightSR, banzhengyanxianLeftSR, zhengdayanxianRightSR, zhengdayanxianLeftSR, biyanxianRightSR,
      biyanxianleftSR, shangbanzhengjmRightSR, shangbanzhengjmLeftSR, shangzhengdajmRightSR, shangzhengdajmLeftSR,
      sbijmRightSR, sbijmLeftSR, xiajmRightSR, xiajmLeftSR, huameiRightSR, huameiLeftSR, xiumeiSR, toufaSR, toushiSR,
      erhuanSR, yanjingSR, xianglianSR, yifuSR;
  Ref<Node> yanbumaskObjbz, yanbumaskObjzd, heiyanquanTPRightSR, heiyanquanTPLeftSR, heitoutieSR;
  std::vector<Ref<Node>> bimaoSR;
  SpritePtr mouthzhangmaskSR, moutnbimaskSR;
  InitLayerName _initLayerName;

  void Describe(Fields& f) override;
};

}  // namespace velmo
