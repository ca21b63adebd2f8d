/*
 * Looks up the age gate's texts by language code in a constant table. The search runs from the top
 * and falls back to the first entry, so the order of the table matters. The result refers to
 * static data and stays valid for the whole run.
 */
#include "game/grownups/age_gate_texts.h"

namespace game {
namespace {

// Pairs a language code with its texts; both are views of string literals, so nothing is copied or
// freed.
struct Entry {
    std::string_view code;
    AgeGateTexts texts;
};

// English must stay first, as it is the fallback. The strings follow the field order of
// AgeGateTexts, and a string left out at the end would compile as an empty text. Each explanation
// is two adjacent literals joined into one, so the space before the break has to stay inside the
// first.
constexpr Entry table[] = {
    {"en",
     {"Before your kids begin playing, we require an adult to configure the appropriate setting. Please select your "
      "birth year to confirm your status as an adult.",
      "Confirm", "Privacy policy", "Year", "OK", "Cancel"}},
    {"de",
     {"Bevor Ihre Kinder spielen, muss ein Erwachsener die Einstellung wählen. Bitte wählen Sie Ihr Geburtsjahr, "
      "um zu bestätigen, dass Sie erwachsen sind.",
      "Bestätigen", "Datenschutzerklärung", "Jahr", "OK", "Abbrechen"}},
    {"es",
     {"Antes de que sus hijos jueguen, un adulto debe elegir el ajuste adecuado. Seleccione su año de nacimiento "
      "para confirmar que es adulto.",
      "Confirmar", "Política de privacidad", "Año", "Aceptar", "Cancelar"}},
    {"fr",
     {"Avant que vos enfants jouent, un adulte doit choisir le bon réglage. Sélectionnez votre année de naissance "
      "pour confirmer que vous êtes adulte.",
      "Confirmer", "Politique de confidentialité", "Année", "OK", "Annuler"}},
    {"it",
     {"Prima che i tuoi bambini inizino a giocare, un adulto deve scegliere l'impostazione adatta. Seleziona il tuo "
      "anno di nascita per confermare di essere un adulto.",
      "Conferma", "Informativa sulla privacy", "Anno", "OK", "Annulla"}},
    {"pl",
     {"Zanim Twoje dzieci zaczną grać, osoba dorosła musi wybrać odpowiednie ustawienie. Wybierz swój rok "
      "urodzenia, aby potwierdzić, że jesteś osobą dorosłą.",
      "Potwierdź", "Polityka prywatności", "Rok", "OK", "Anuluj"}},
    {"pt",
     {"Antes de seus filhos jogarem, um adulto deve escolher a configuração certa. Selecione seu ano de nascimento "
      "para confirmar que você é adulto.",
      "Confirmar", "Política de privacidade", "Ano", "OK", "Cancelar"}},
};

}  // namespace

const AgeGateTexts& age_gate_texts(std::string_view current_mod) {
    // The code must match exactly: "pt" finds Portuguese, while "pt-BR" or "PT" gets English.
    for (const Entry& e : table)
        if (e.code == current_mod) return e.texts;
    return table[0].texts;
}

}  // namespace game
