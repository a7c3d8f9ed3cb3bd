// Addresses and names that are ours to choose, kept in one place.
#pragma once

namespace velquist::config {

// Shown after "Velquist by kelvaro - " in the main window's title. The maker
// has no site of their own yet: a reserved .example address names no one
// else's site (an organisation's address here read as its endorsement).
inline constexpr char kMakerSite[] = "https://kelvaro.example";
// A search for cubes on the shopping site the link's caption names.
inline constexpr char kShopLink[] =
    "https://s.taobao.com/search?q=%E9%AD%94%E6%96%B9";
// The maker's shopping guide. Until there is one, the speed cubes on the
// shopping site the caption names, without any referral.
inline constexpr char kGuideLink[] =
    "https://s.taobao.com/search?q=%E9%80%9F%E6%8B%A7%E9%AD%94%E6%96%B9";
// A cube enthusiasts' forum.
inline constexpr char kForumLink[] =
    "https://tieba.baidu.com/f?kw=%E9%AD%94%E6%96%B9";
// Shown after "作者QQ：" in the about window. The maker publishes no number;
// any digits here would be someone's account (10000 is Tencent's own).
inline constexpr char kContactNumber[] = "未公开";

// The time display's face; the toolkit picks a bold condensed stand-in when
// it is not installed.
inline constexpr char kTimeFontFace[] = "Swis721 BdCnOul BT";

}  // namespace velquist::config
