/*
 * Gives screens a common vocabulary of string constants through inheritance: BaseUI derives from
 * this class, so a screen's methods can write the bare constant name. The members are static and
 * add nothing to the size of a component. Code that matches on them depends on the exact spelling
 * and case of the values.
 */
#pragma once
#include "engine/scene/Component.h"

namespace velmo {

// Names shared by the screens: channels, mini games and care parts. Each is its own name, but DiTan.
class StrConst : public Component {
 public:
  // These are pointers to literals, so compare them by content, through std::string or
  // std::string_view; == between two const char* compares addresses.
  static constexpr const char* GoogleAndroid = "GoogleAndroid";
  // Also the tail of GoogleAndroid, so a substring search for this value matches both; compare
  // whole values.
  static constexpr const char* Android = "Android";
  // Spelt with a capital I, so a case-sensitive search for "iOS" does not find it.
  static constexpr const char* HaiWaiIOS = "HaiWaiIOS";
  static constexpr const char* iOS = "iOS";
  static constexpr const char* PackMaster = "PackMaster";
  static constexpr const char* StorageStory = "StorageStory";
  static constexpr const char* BaleGame = "BaleGame";
  static constexpr const char* MaoZhan = "MaoZhan";
  static constexpr const char* MakeUp = "MakeUp";
  // The value starts with a small d, so text made from the constant's name, "DiTan", does not
  // equal it.
  static constexpr const char* DiTan = "diTan";
  static constexpr const char* BiZiGaoGuang = "BiZiGaoGuang";
  static constexpr const char* DianDongGuaDao = "DianDongGuaDao";
  static constexpr const char* ErHuan = "ErHuan";
  static constexpr const char* FenBing = "FenBing";
  static constexpr const char* FenCiZhen = "FenCiZhen";
  static constexpr const char* FenCiHuan = "FenCiHuan";
  static constexpr const char* GuaDao = "GuaDao";
  static constexpr const char* HeiTou = "HeiTou";
  static constexpr const char* HuaMei = "HuaMei";
  static constexpr const char* JiaJieMao = "JiaJieMao";
  static constexpr const char* KouHong = "KouHong";
  static constexpr const char* LianGaoGuang = "LianGaoGuang";
  static constexpr const char* MeiTong = "MeiTong";
  static constexpr const char* MeiZhuangDan = "MeiZhuangDan";
  static constexpr const char* MianMo = "MianMo";
  static constexpr const char* NieZi = "NieZi";
  static constexpr const char* PaoMo = "PaoMo";
  static constexpr const char* RuShuangMianMoTool = "RuShuangMianMoTool";
  static constexpr const char* SaiHong = "SaiHong";
  static constexpr const char* ShuangYanPi = "ShuangYanPi";
  static constexpr const char* TouFa = "TouFa";
  static constexpr const char* TouShi = "TouShi";
  static constexpr const char* XiangLian = "XiangLian";
  static constexpr const char* XiuMeiDao = "XiuMeiDao";
  static constexpr const char* XiuZhengLianXing = "XiuZhengLianXing";
  static constexpr const char* YanJing = "YanJing";
  static constexpr const char* YanYing = "YanYing";
  static constexpr const char* YanXian = "YanXian";
  static constexpr const char* YiFu = "YiFu";
  static constexpr const char* ZheXia = "ZheXia";
  static constexpr const char* ZheXiaBlender = "ZheXiaBlender";
  // Also the beginning of the next two values, so a prefix test has to try the longer ones first.
  static constexpr const char* HeiYanQuan = "HeiYanQuan";
  static constexpr const char* HeiYanQuanTiePian = "HeiYanQuanTiePian";
  static constexpr const char* HeiYanQuanToMo = "HeiYanQuanToMo";
  static constexpr const char* PiFuHuLi = "PiFuHuLi";
  static constexpr const char* ZuiBuHuLi = "ZuiBuHuLi";
  static constexpr const char* XiTou = "XiTou";
  static constexpr const char* RanTou = "RanTou";
  static constexpr const char* PianMianMo = "PianMianMo";
  static constexpr const char* MianWen = "MianWen";
};

}  // namespace velmo
