/*
 * Ties the layer references of a character to text keys, so that the layout can fill them. The
 * component holds references and does no drawing or switching itself; WinkMgr reads them and turns
 * the eye layers on and off. A reference the layout leaves empty stays null, so code that uses one
 * has to test it first.
 */
#include "caretools/role/CharacteLayerMode.h"

#include "engine/scene/Fields.h"

namespace velmo {

VELMO_REGISTER(CharacteLayerMode);

// Every key repeats the spelling of its member, odd spellings included, as in "biyanxianleftSR"
// with its small l or "moutnbimaskSR". Changing a key on one side alone would part it from the
// layout's entry. _initLayerName has no key here.
void CharacteLayerMode::Describe(Fields& f) {
  // Single layers, one renderer to a key. xifagao is one of them although it lacks the SR ending.
  f("mianBuNiSR", mianBuNiSR)("weipanglianSR", weipanglianSR)("mianmoSR", mianmoSR)("fenbingSR", fenbingSR)(
      "liangaoguangSR", liangaoguangSR)("youguanglianSR", youguanglianSR)("mianbuSR", mianbuSR)("paomoSR", paomoSR)(
      "biziyinyingSR", biziyinyingSR)("bizigaoguangSR", bizigaoguangSR)("bimaozzSR", bimaozzSR)("zuibaSR", zuibaSR)(
      "zuibuxiaciSR", zuibuxiaciSR)("zuibuchungaoSR", zuibuchungaoSR)("shenghuchaSR", shenghuchaSR)(
      "qianhuchaSR", qianhuchaSR)("yanQiuRightSR", yanQiuRightSR)("yanQiuLeftSR", yanQiuLeftSR)(
      "yanBaiRightSR", yanBaiRightSR)("yanBaiLeftSR", yanBaiLeftSR)("yanpiRightSR", yanpiRightSR)(
      "yanpiLeftSR", yanpiLeftSR)("biyanRightSR", biyanRightSR)("biyanLeftSR", biyanLeftSR)(
      "shuangyanpiRightSR", shuangyanpiRightSR)("shuangyanpiLeftSR", shuangyanpiLeftSR)(
      "meitongoriginalSR", meitongoriginalSR)("heiyanquanRightSR", heiyanquanRightSR)(
      "heiyanquanLeftSR", heiyanquanLeftSR)("srZaLuanMeiMao_LeftSR", srZaLuanMeiMao_LeftSR)(
      "srZaLuanMeiMao_RightSR", srZaLuanMeiMao_RightSR)("heitouSR", heitouSR)("heitoumkSR", heitoumkSR)(
      "toufapaomoSR", toufapaomoSR)("zangtoufaSR", zangtoufaSR)("toufaoriginalSR", toufaoriginalSR)(
      "yifuoriginalSR", yifuoriginalSR)("xifagao", xifagao);
  // Lists of renderers, where the order of entries carries meaning. WinkMgr takes entry
  // YanYingIndex from the right and the left eye-shadow lists alike, so reordering one list alone
  // would mix two looks.
  f("doukengSR", doukengSR)("wugouSR", wugouSR)("doudouSR", doudouSR)("zhexiaSR", zhexiaSR)(
      "zhexiablenderSR", zhexiablenderSR)("mianbuzhuangshiSR", mianbuzhuangshiSR)("mianWenList", mianWenList)(
      "kouhongSR", kouhongSR)("kouhongzhangSR", kouhongzhangSR)("saihongSR", saihongSR)("shuangyanpiSR", shuangyanpiSR)(
      "meitongRightSR", meitongRightSR)("meitongLeftSR", meitongLeftSR)("biyanyingRightSR", biyanyingRightSR)(
      "biyanyingLeftSR", biyanyingLeftSR)("banzhengyanyingRightSR", banzhengyanyingRightSR)(
      "banzhengyanyingLeftSR", banzhengyanyingLeftSR)("zhengdayanyingRightSR", zhengdayanyingRightSR)(
      "zhengdayanyingLeftSR", zhengdayanyingLeftSR)("banzhengyanxianRightSR", banzhengyanxianRightSR)(
      "banzhengyanxianLeftSR", banzhengyanxianLeftSR)("zhengdayanxianRightSR", zhengdayanxianRightSR)(
      "zhengdayanxianLeftSR", zhengdayanxianLeftSR)("biyanxianRightSR", biyanxianRightSR)(
      "biyanxianleftSR", biyanxianleftSR)("shangbanzhengjmRightSR", shangbanzhengjmRightSR)(
      "shangbanzhengjmLeftSR", shangbanzhengjmLeftSR)("shangzhengdajmRightSR", shangzhengdajmRightSR)(
      "shangzhengdajmLeftSR", shangzhengdajmLeftSR)("sbijmRightSR", sbijmRightSR)("sbijmLeftSR", sbijmLeftSR)(
      "xiajmRightSR", xiajmRightSR)("xiajmLeftSR", xiajmLeftSR)("huameiRightSR", huameiRightSR)(
      "huameiLeftSR", huameiLeftSR)("xiumeiSR", xiumeiSR)("toufaSR", toufaSR)("toushiSR", toushiSR)(
      "erhuanSR", erhuanSR)("yanjingSR", yanjingSR)("xianglianSR", xianglianSR)("yifuSR", yifuSR);
  // These refer to whole nodes instead of sprite renderers, and bimaoSR is a list of nodes.
  f("yanbumaskObjbz", yanbumaskObjbz)("yanbumaskObjzd", yanbumaskObjzd)("heiyanquanTPRightSR", heiyanquanTPRightSR)(
      "heiyanquanTPLeftSR", heiyanquanTPLeftSR)("heitoutieSR", heitoutieSR)("bimaoSR", bimaoSR);
  // Plain sprites, with no node of their own to switch.
  f("mouthzhangmaskSR", mouthzhangmaskSR)("moutnbimaskSR", moutnbimaskSR);
}

}  // namespace velmo
