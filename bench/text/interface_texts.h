#pragma once
// The interface texts a language build renders, in a few languages of
// different scripts, as benchmark input.
#include <array>
#include <string_view>

namespace bench_text {

// Order: exit, leave_feedback, like_game, no_internet, ok, other_games,
// rate_it, rate_us, yes, privacy_policy, terms_of_use.
struct InterfaceTexts {
    std::string_view language;
    std::array<std::string_view, 11> texts;
};

inline constexpr std::array kInterfaceTexts{
    InterfaceTexts{
        "en",
        {"Are you sure you want to quit?", "Leave feedback", "Did you like our game?", "Oops. No internet connection!",
         "OK", "Other games", "Rate it!", "Rate us", "Yes", "Privacy policy", "Terms of use"}},
    InterfaceTexts{
        "ar",
        {"هل أنت متأكد أنك تريد الخروج؟", "اترك تعليقًا", "هل أعجبتك لعبتنا؟", "عذرًا. لا يوجد اتصال بالإنترنت!", "حسنًا",
         "ألعاب أخرى", "قيّمها!", "قيّمنا", "نعم", "سياسة الخصوصية", "شروط الاستخدام"}},
    InterfaceTexts{"th",
                   {"คุณแน่ใจหรือไม่ว่าต้องการออก?", "แสดงความคิดเห็น", "คุณชอบเกมของเราไหม?", "อ๊ะ ไม่มีการเชื่อมต่ออินเทอร์เน็ต!",
                    "ตกลง", "เกมอื่น ๆ", "ให้คะแนนเลย!", "ให้คะแนนเรา", "ใช่", "นโยบายความเป็นส่วนตัว", "ข้อกำหนดการใช้งาน"}},
    InterfaceTexts{"zh",
                   {"你确定要退出吗？", "留下反馈", "你喜欢我们的游戏吗？", "哎呀，没有网络连接！", "好的", "其他游戏",
                    "给它评分！", "给我们评分", "是", "隐私政策", "使用条款"}},
};

}  // namespace bench_text
