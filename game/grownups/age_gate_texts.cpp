#include "game/grownups/age_gate_texts.h"

namespace game {
namespace {

struct Entry {
    std::string_view code;
    AgeGateTexts texts;
};

constexpr Entry table[] = {
    {"en",
     {"Before your kids begin playing, we require an adult to configure the appropriate setting. Please select your "
      "birth year to confirm your status as an adult.",
      "Confirm", "Privacy policy", "Year", "OK", "Cancel"}},
    {"de",
     {"Bevor Ihre Kinder zu spielen beginnen, muss ein Erwachsener die passende Einstellung vornehmen. Bitte wählen "
      "Sie Ihr Geburtsjahr, um zu bestätigen, dass Sie erwachsen sind.",
      "Bestätigen", "Datenschutzerklärung", "Jahr", "OK", "Abbrechen"}},
    {"es",
     {"Antes de que sus hijos empiecen a jugar, un adulto debe elegir la configuración adecuada. Seleccione su año "
      "de nacimiento para confirmar que es una persona adulta.",
      "Confirmar", "Política de privacidad", "Año", "Aceptar", "Cancelar"}},
    {"fr",
     {"Avant que vos enfants ne commencent à jouer, un adulte doit choisir le réglage approprié. Veuillez "
      "sélectionner votre année de naissance pour confirmer que vous êtes adulte.",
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
     {"Antes de seus filhos começarem a jogar, um adulto precisa escolher a configuração adequada. Selecione o seu "
      "ano de nascimento para confirmar que você é adulto.",
      "Confirmar", "Política de privacidade", "Ano", "OK", "Cancelar"}},
};

}  // namespace

const AgeGateTexts& age_gate_texts(std::string_view current_mod) {
    for (const Entry& e : table)
        if (e.code == current_mod) return e.texts;
    return table[0].texts;
}

}  // namespace game
