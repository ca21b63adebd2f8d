#include "game/lang/ui_text_table.h"

#include <algorithm>

namespace game {
namespace {

// Keys: exit, leave_feedback, like_game, no_internet, ok, other_games,
// rate_it, rate_us, yes, privacy_policy, terms_of_use.
// French puts a no-break space (\u00A0) before "?" and "!".
constexpr std::array<LanguageTexts, 20> table{{
    {"ru",
     {"Вы уверены, что хотите выйти?", "Оставить отзыв", "Вам понравилась наша игра?",
      "Упс. Нет подключения к интернету!", "ОК", "Другие игры", "Оцените её!", "Оцените нас", "Да",
      "Политика конфиденциальности", "Условия использования"}},
    {"en",
     {"Are you sure you want to quit?", "Leave feedback", "Did you like our game?", "Oops. No internet connection!",
      "OK", "Other games", "Rate it!", "Rate us", "Yes", "Privacy policy", "Terms of use"}},
    {"ar",
     {"هل أنت متأكد أنك تريد الخروج؟", "اترك تعليقًا", "هل أعجبتك لعبتنا؟", "عذرًا. لا يوجد اتصال بالإنترنت!", "حسنًا",
      "ألعاب أخرى", "قيّمها!", "قيّمنا", "نعم", "سياسة الخصوصية", "شروط الاستخدام"}},
    {"de",
     {"Möchtest du das Spiel wirklich beenden?", "Feedback geben", "Hat dir unser Spiel gefallen?",
      "Hoppla. Keine Internetverbindung!", "OK", "Weitere Spiele", "Jetzt bewerten!", "Bewerte uns", "Ja",
      "Datenschutzerklärung", "Nutzungsbedingungen"}},
    {"es",
     {"¿Seguro que quieres salir?", "Dejar un comentario", "¿Te ha gustado nuestro juego?",
      "¡Vaya! ¡No hay conexión a internet!", "Aceptar", "Otros juegos", "¡Valóralo!", "Valóranos", "Sí",
      "Política de privacidad", "Términos de uso"}},
    {"fa",
     {"آیا مطمئن هستید که می‌خواهید خارج شوید؟", "ارسال نظر",
      "آیا از بازی ما خوشتان آمد؟", "اوه. اتصال به اینترنت برقرار نیست!", "باشه", "بازی‌های دیگر",
      "امتیاز بدهید!", "به ما امتیاز دهید", "بله", "سیاست حفظ حریم خصوصی", "شرایط استفاده"}},
    {"fr",
     {"Veux-tu vraiment quitter\u00A0?", "Laisser un avis", "Tu as aimé notre jeu\u00A0?",
      "Oups. Pas de connexion Internet\u00A0!", "OK", "Autres jeux", "Note-le\u00A0!", "Note-nous", "Oui",
      "Politique de confidentialité", "Conditions d’utilisation"}},
    {"he",
     {"האם אתה בטוח שברצונך לצאת?", "השאירו משוב", "נהניתם מהמשחק שלנו?", "אופס. אין חיבור לאינטרנט!", "אישור",
      "משחקים נוספים", "דרגו אותו!", "דרגו אותנו", "כן", "מדיניות פרטיות", "תנאי שימוש"}},
    {"id",
     {"Apakah kamu yakin ingin keluar?", "Beri masukan", "Apakah kamu suka game kami?",
      "Ups. Tidak ada koneksi internet!", "OK", "Game lainnya", "Beri nilai!", "Beri kami nilai", "Ya",
      "Kebijakan privasi", "Ketentuan penggunaan"}},
    {"it",
     {"Sei sicuro di voler uscire?", "Lascia un commento", "Ti è piaciuto il nostro gioco?",
      "Ops. Nessuna connessione a Internet!", "OK", "Altri giochi", "Valutalo!", "Valutaci", "Sì",
      "Informativa sulla privacy", "Termini di utilizzo"}},
    {"ko",
     {"정말 종료하시겠어요?", "의견 남기기", "저희 게임이 마음에 드셨나요?", "이런! 인터넷에 연결되어 있지 않아요!",
      "확인", "다른 게임", "평가해 주세요!", "평가하기", "예", "개인정보 처리방침", "이용약관"}},
    {"nl",
     {"Weet je zeker dat je wilt stoppen?", "Feedback geven", "Vond je ons spel leuk?",
      "Oeps. Geen internetverbinding!", "OK", "Andere spellen", "Beoordeel het!", "Beoordeel ons", "Ja",
      "Privacybeleid", "Gebruiksvoorwaarden"}},
    {"pl",
     {"Czy na pewno chcesz wyjść?", "Zostaw opinię", "Czy podoba ci się nasza gra?",
      "Ups. Brak połączenia z internetem!", "OK", "Inne gry", "Oceń ją!", "Oceń nas", "Tak", "Polityka prywatności",
      "Warunki korzystania"}},
    {"pt",
     {"Tem certeza de que quer sair?", "Deixar comentário", "Você gostou do nosso jogo?",
      "Ops. Sem conexão com a internet!", "OK", "Outros jogos", "Avalie!", "Avalie-nos", "Sim",
      "Política de privacidade", "Termos de uso"}},
    {"ro",
     {"Sigur vrei să ieși?", "Lasă o părere", "Ți-a plăcut jocul nostru?", "Hopa. Nu există conexiune la internet!",
      "OK", "Alte jocuri", "Evaluează-l!", "Evaluează-ne", "Da", "Politica de confidențialitate",
      "Termeni de utilizare"}},
    {"th",
     {"คุณแน่ใจหรือไม่ว่าต้องการออก?", "แสดงความคิดเห็น", "คุณชอบเกมของเราไหม?", "อ๊ะ ไม่มีการเชื่อมต่ออินเทอร์เน็ต!", "ตกลง", "เกมอื่น ๆ",
      "ให้คะแนนเลย!", "ให้คะแนนเรา", "ใช่", "นโยบายความเป็นส่วนตัว", "ข้อกำหนดการใช้งาน"}},
    {"tr",
     {"Çıkmak istediğine emin misin?", "Geri bildirim gönder", "Oyunumuzu beğendin mi?",
      "Hay aksi. İnternet bağlantısı yok!", "Tamam", "Diğer oyunlar", "Puan ver!", "Bizi değerlendir", "Evet",
      "Gizlilik politikası", "Kullanım koşulları"}},
    {"uk",
     {"Ви впевнені, що хочете вийти?", "Залишити відгук", "Вам сподобалася наша гра?",
      "Ой. Немає підключення до інтернету!", "Гаразд", "Інші ігри", "Оцініть її!", "Оцініть нас", "Так",
      "Політика конфіденційності", "Умови використання"}},
    {"vi",
     {"Bạn có chắc muốn thoát không?", "Gửi phản hồi", "Bạn có thích trò chơi của chúng tôi không?",
      "Ối. Không có kết nối Internet!", "OK", "Trò chơi khác", "Đánh giá ngay!", "Đánh giá chúng tôi", "Có",
      "Chính sách quyền riêng tư", "Điều khoản sử dụng"}},
    {"zh",
     {"你确定要退出吗？", "留下反馈", "你喜欢我们的游戏吗？", "哎呀，没有网络连接！", "好的", "其他游戏", "给它评分！",
      "给我们评分", "是", "隐私政策", "使用条款"}},
}};

// The position of the English row, counted from 0, which serves as the fallback for unknown codes.
// It has to follow that row whenever rows are inserted or moved ahead of it.
constexpr std::size_t english = 1;
// Stops the build if the row at that position is not English, so a reordered table cannot silently
// fall back to another language. It checks the code alone, not the texts or their order.
static_assert(table[english].code == "en");

}  // namespace

// Returns the table itself and not a copy, so references to its rows stay valid for the whole run.
// The row count is part of the type: adding a language means raising 20 here, in the table and in
// the header. With more rows than that the build fails, but with fewer it passes and leaves rows
// with an empty code at the end.
const std::array<LanguageTexts, 20>& ui_text_table() { return table; }

// Compares codes exactly, row by row, and returns the first match. Case matters: "de" finds
// German, while "DE" matches nothing and gets English.
const LanguageTexts& ui_texts_of(std::string_view code) {
    for (const LanguageTexts& language : table)
        if (language.code == code) return language;
    // The result is thus always a real row, and callers need no test for a missing language.
    return table[english];
}

bool is_game_language(std::string_view code) {
    return std::any_of(table.begin(), table.end(), [&](const LanguageTexts& l) { return l.code == code; });
}

}  // namespace game
