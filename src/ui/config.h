// Addresses and names that are ours to choose, kept in one place.
#pragma once

namespace velquist::config {

// Shown after "Velquist by kelvaro - " in the main window's title.
inline constexpr char kMakerSite[] = "https://www.worldcubeassociation.org";
// A search for cubes on the shopping site the link's caption names.
inline constexpr char kShopLink[] =
    "https://s.taobao.com/search?q=%E9%AD%94%E6%96%B9";
// The maker's shopping guide.
inline constexpr char kGuideLink[] = "https://www.worldcubeassociation.org";
// A cube enthusiasts' forum.
inline constexpr char kForumLink[] =
    "https://tieba.baidu.com/f?kw=%E9%AD%94%E6%96%B9";
// Shown after "作者QQ：" in the about window.
inline constexpr char kContactNumber[] = "10000";

// The time display's face; the toolkit picks a bold condensed stand-in when
// it is not installed.
inline constexpr char kTimeFontFace[] = "Swis721 BdCnOul BT";

}  // namespace velquist::config
