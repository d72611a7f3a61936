// SPDX-License-Identifier: MIT
#include "help/HelpPageTable.h"

#include "kit/Kit.h"
#include "screen/Cp850Text.h"

// The texts are written as the pages show them; the compiler turns those
// with accents, arrows or triangles into code page 850 (screen/Cp850Text.h).

namespace {

using namespace cp850::literals;

// Plain text, key and option names, and the mode name INSERT/CANC.
constexpr HelpRun K(std::string_view text) {
  // The run keeps a view of the text, not a copy. Because the runs sit in constexpr arrays, the
  // text must have static storage, as a string literal has; a pointer to a temporary would be
  // rejected at compile time.
  return {text, colors::kBlack};
}
// Red marks what the reader can press or choose, such as "[ESC]" or "  1) Anagramma la frase ". It
// is also used for warnings, the mode name SCAMBIA/SPOSTA, file and package names, and the names
// of the word games. The colour belongs to a whole run, so a sentence that changes colour has to
// be split into several runs.
constexpr HelpRun R(std::string_view text) {
  return {text, colors::kRed};
}
// Blue is used for the page titles and for INSERT/CANC wherever the body text names that mode.
// Keeping it apart from the red SCAMBIA/SPOSTA lets the reader tell the two workbench modes apart
// by colour.
constexpr HelpRun B(std::string_view text) {
  return {text, colors::kBlue};
}

// --- Page 1: the main menu -------------------------------------------------

constexpr HelpRun kTitle1[] = {B("1                              MENU' INIZIALE")};

// Runs are joined with nothing between them, so each carries its own spaces: dropping the blank at
// the end of "Il programma comincia " would glue two words together. A "\n" ends a paragraph, not
// a screen row. The first paragraph is 138 characters long with no break inside, so the wrapping
// is not stored here. By the rules listed in this text, "Perché  no!" becomes "PERCHE NO": plain
// vowel, one space, no exclamation mark, capitals. The limit of 120 is typed by hand and must
// follow the program if that changes.
constexpr HelpRun kMainMenu[] = {
    K("\n"),
    K("Il programma comincia "),
    K("con la scelta della frase "),
    K("da anagrammare: "),
    K("puoi scriverne una nuova "),
    K("oppure caricarla dal file "),
    K("in cui l'avevi salvata.\n"),
    K("\n"),
    R("   Nuova frase da anagrammare "),
    K("chiede la frase "),
    K("e la prepara così:\n"_cp850),
    K("   - le vocali accentate (àèéìòù ÀÈÉÌÒÙ) "_cp850),
    K("diventano vocali semplici;\n"),
    K("   - i caratteri che non sono lettere "),
    K("vengono tolti "),
    K("(gli spazi restano);\n"),
    K("   - le lettere diventano maiuscole;\n"),
    K("   - più spazi di seguito "_cp850),
    K("si riducono a uno solo.\n"),
    K("   La frase è accettata "_cp850),
    K("solo fino a 120 caratteri, "),
    K("spazi compresi.\n"),
    K("\n"),
    R("   Carica un file (*.ANA) dal disco "),
    K("legge la frase "),
    K("da un file .ANA "),
    K("salvato in precedenza, "),
    K("insieme alla lista "),
    K("degli anagrammi "),
    K("trovati fin qui, "),
    K("compresi quelli parziali.\n"),
    K("\n"),
    R("   Confronta due parole o frasi "),
    K("dice quali giochi di parole "),
    K("(anagramma, scarto, zeppa, bifronte...) "),
    K("le legano "),
    K("e quali lettere le separano.\n"),
    K("\n"),
    R("   Fine programma !! "),
    K("è l'unico modo "_cp850),
    K("per uscire dal programma.\n"),
    K("\n"),
    K("In caso di necessità "_cp850),
    K("puoi interrompere il programma "),
    K("in ogni momento "),
    K("premendo insieme"),
    R(" [CTRL]"),
    K(" e "),
    R("[PAUSA]"),
    K(" (o BREAK), "),
    K("oppure [CTRL] e C."),
};

// --- Pages 2 to 5: the phrase screens ---------------------------------------

constexpr HelpRun kTitle2[] = {B("2                           FRASE DA ANAGRAMMARE")};
// Pages 2 and 3 share their wording, as do pages 4 and 5; only the number differs. That number is
// typed into the title and not computed, so it has to agree with the page's position in kPages.
constexpr HelpRun kTitle3[] = {B("3                           FRASE DA ANAGRAMMARE")};
// This page is for a file that holds only a phrase; the next one, with the same wording, is for a
// file that also holds a list.
constexpr HelpRun kTitle4[] = {B("4                  CARICAMENTO DI UN FILE (*.ANA) DA DISCO")};
constexpr HelpRun kTitle5[] = {B("5                  CARICAMENTO DI UN FILE (*.ANA) DA DISCO")};

// The first three options, the same on every phrase screen.
constexpr HelpRun kPhraseOptions[] = {
    K("\n"),
    R("  1) Anagramma la frase "),
    K("porta subito "),
    K("al banco di lavoro, "),
    K("con la frase "),
    K("così come è mostrata.\n"_cp850),
    K("\n"),
    R("  2) Riparti dall'inizio "),
    K("abbandona la frase "),
    K("e torna al menu iniziale.\n"),
    K("\n"),
    R("  3) Modifica la frase iniziale "),
    K("apre l'editor della frase; "),
    K("al termine "),
    K("la frase viene mostrata di nuovo, "),
    K("pronta da anagrammare.\n"),
};

// Opens page 2, for a phrase that is in no file yet. The leading "\n" leaves an empty line under
// the title, and kPhraseOptions brings its own, so the blocks can be joined without adding
// separators.
constexpr HelpRun kNewPhraseIntro[] = {
    K("\n"),
    K("Questa schermata mostra "),
    K("una frase appena scritta "),
    K("(non ancora salvata) "),
    K("oppure ottenuta "),
    K("modificando una frase precedente.\n"),
};

// The numbering carries on from kPhraseOptions, which ends at 3, so this block has to follow it
// directly. Adding an option there means renumbering here and in kLoadedListOptions. The limit of
// 90 files appears again in kSavedPhraseNote, and the two texts must agree. The last run has no
// "\n" because nothing follows it on the page.
constexpr HelpRun kSavePhrase[] = {
    K("\n"),
    R("  4) Salva la frase in un file "),
    K("salva la frase "),
    K("in un file .ANA "),
    K("e torna qui.\n"),
    K("\n"),
    R(" ATTENZIONE"),
    K(": quando la cartella contiene "),
    K("90 file .ANA "),
    K("(il massimo) o più, "_cp850),
    K("il salvataggio viene disattivato, "),
    K("come avverte un messaggio, "),
    K("e questa voce non compare più; "_cp850),
    K("torna quando cancelli "),
    K("qualche file "),
    K("(con [CANC] nell'elenco dei file, "),
    K("che si apre con $ al posto del nome), "),
    K("oppure quando riavvii il programma "),
    K("dopo averne spostato qualcuno altrove. "),
    K("Vale anche per i file "),
    K("messi nella cartella da altri programmi."),
};

// Opens page 3, the counterpart of kNewPhraseIntro for a phrase that already has its file. That is
// why the page offers no fourth option to save it.
constexpr HelpRun kSavedPhraseIntro[] = {
    K("\n"),
    K("Questa schermata mostra "),
    K("una frase già salvata in un file.\n"_cp850),
};

// Takes the place of kSavePhrase on page 3. It repeats the 90-file limit and the two ways to get
// saving back: delete some files from within the program, or move some away and restart. If either
// rule changes, both blocks need the new wording.
constexpr HelpRun kSavedPhraseNote[] = {
    K("\n"),
    R(" ATTENZIONE !  "),
    K("se dopo il salvataggio "),
    K("un messaggio ha annunciato "),
    K("che la cartella "),
    K("ha raggiunto il massimo "),
    K("di 90 file, "),
    K("ogni altro salvataggio "),
    K("resta disattivato "),
    K("finché non cancelli "_cp850),
    K("qualche file, "),
    K("oppure finché non riavvii il programma "_cp850),
    K("dopo averne spostato qualcuno altrove."),
};

// Opens page 4. Without a list there is nothing to view, export or save, so the page ends after
// the three options of kPhraseOptions.
constexpr HelpRun kLoadedPhraseOnly[] = {
    K("\n"),
    K("Hai appena caricato "),
    K("un file .ANA "),
    K("che contiene soltanto la frase, "),
    K("senza una lista di anagrammi.\n"),
};

// Opens page 5. It differs from kLoadedPhraseOnly in saying that a list came with the phrase,
// which is what makes options 4 to 6 of kLoadedListOptions apply.
constexpr HelpRun kLoadedWithList[] = {
    K("\n"),
    K("Hai appena caricato "),
    K("un file .ANA "),
    K("che contiene la frase "),
    K("e una lista di anagrammi "),
    K("(completi o parziali).\n"),
};

// Continues the numbering of kPhraseOptions with 4, 5 and 6, so it must come after it. The export
// name is the time of writing: a list written at 14:05:09 goes to 140509.txt. The maximum of 100
// anagrams is stated again in kResultMenu. Here the number is a red run of its own, so a new value
// has to be changed in that run and not in the sentence around it.
constexpr HelpRun kLoadedListOptions[] = {
    K("\n"),
    R("  4) Visualizza la lista "),
    K("mostra la lista "),
    K("sullo schermo.\n"),
    K("\n"),
    R("  5) Esporta la lista in un file di testo "),
    K("scrive la lista "),
    K("in un file .txt "),
    K("che prende il nome "),
    K("dall'ora in cui "),
    K("viene scritto (HHMMSS.txt).\n"),
    K("\n"),
    R("  6) Salva la lista in un file "),
    K("solo se un altro programma "),
    K("ha cambiato il file.\n"),
    K("\n"),
    R("       ATTENZIONE ! "),
    K("se il file caricato contiene "),
    R("100 "),
    K("anagrammi (il massimo), "),
    K("come avverte un messaggio, "),
    K("puoi ancora anagrammare la frase, "),
    K("ma dovrai salvarla "),
    K("in un NUOVO file "),
    K("insieme alla NUOVA lista."),
};

// --- Page 6: the result screen ----------------------------------------------

constexpr HelpRun kTitle6[] = {B("6                    ANAGRAMMA COMPLETATO, O PARZIALE")};

// Unlike the other pages, this one breaks its lines by hand. Under each numbered option a "\n"
// ends the heading, and a run of five blanks indents the explanation. Options 4 and 6 need a
// second or third line, so they break in mid-sentence and indent again, as after "e si
// comincia\n". Rewording them means placing those breaks again, or the continuation lines lose
// their indent. A heading with a dash names two forms of the same option, which the menu offers
// according to whether a list or a file already exists.
constexpr HelpRun kResultMenu[] = {
    K("\n"),
    K("Quando un anagramma "),
    K("è completato, "_cp850),
    K("o viene interrotto "),
    K("lasciando un residuo "),
    K("(anagramma PARZIALE), "),
    K("il menu offre varie scelte, "),
    K("che cambiano "),
    K("a seconda che in memoria "),
    K("ci sia una lista "),
    K("e che la frase (e la lista) "),
    K("sia già in un file:\n"_cp850),
    K("\n"),
    R("  1) Riparti dall'inizio "),
    K("\n"),
    K("     "),
    K("l'anagramma non viene registrato "),
    K("e si riparte "),
    K("con una nuova frase.\n"),
    R("  2) Riparti con la stessa frase "),
    K("\n"),
    K("     "),
    K("l'anagramma viene scartato "),
    K("e si ricomincia "),
    K("sulla stessa frase.\n"),
    R("  3) Modifica la frase iniziale "),
    K("\n"),
    K("     "),
    K("si modifica la frase "),
    K("e si ricomincia da capo.\n"),
    R("  4) Crea lista anagrammi - Aggiungi alla lista "),
    K("\n"),
    K("     "),
    K("crea in memoria la lista "),
    K("con questo anagramma, "),
    K("o ve lo aggiunge.\n"),
    K("     "),
    K("La lista contiene "),
    K("al massimo 100 anagrammi: "),
    K("poi va salvata "),
    K("e si comincia\n"),
    K("     "),
    K("una nuova lista.\n"),
    R("  5) Visualizza la lista - Esporta la lista in un file di testo"),
    K("\n"),
    K("     "),
    K("mostra la lista, "),
    K("oppure la esporta "),
    K("in un file di testo.\n"),
    R("  6) Salva la lista in un file - Aggiungi alla lista e al file "),
    K("\n"),
    K("     "),
    K("salva la lista "),
    K("in un nuovo file, "),
    K("oppure, se il file c'è già, "_cp850),
    K("aggiunge\n"),
    K("     "),
    K("l'anagramma "),
    K("sia alla lista in memoria "),
    K("sia al file.\n"),
    R("[CTRL+U]"),
    K(" torna al banco annullando l'ultima azione ("),
    R("[CTRL+R]"),
    K(" la ripete)."),
};

// --- Page 7: the list viewer ------------------------------------------------

constexpr HelpRun kTitle7[] = {B("7                     VISUALIZZA LA LISTA SULLO SCHERMO")};

// With 8 anagrams to a page, a full list of 100 takes 13 pages: twelve full ones and a last one of
// 4. The word "rosso" is a red run on purpose, since it shows the colour it names; as plain black
// text it would no longer match what the reader sees. The page warns that [CANC] asks nothing
// before deleting, and that it also changes the file when the list is saved in one.
constexpr HelpRun kListViewer[] = {
    K("\n"),
    K("La lista in memoria "),
    K("viene mostrata "),
    K("8 anagrammi alla volta: "),
    R("[PAGE DOWN]"),
    K(" e "),
    R("[PAGE UP]"),
    K(" passano alla pagina "),
    K("seguente "),
    K("e a quella precedente.\n"),
    K("\n"),
    R("  [CURSOR ↑↓]"_cp850),
    K(" sposta la selezione, "),
    K("mostrata in negativo.\n"),
    K("\n"),
    R("  [CANC]"),
    K(" cancella l'anagramma selezionato, "),
    K("senza chiedere conferma; "),
    K("se la lista è salvata in un file, "_cp850),
    K("lo cancella subito "),
    K("anche dal file.\n"),
    K("\n"),
    R("  [INVIO]"),
    K(" riporta al banco di lavoro "),
    K("l'anagramma PARZIALE selezionato "),
    K("(il suo residuo è in "_cp850),
    R("rosso"),
    K("), "),
    K("per continuarlo "),
    K("da dove si era fermato.\n"),
    K("\n"),
    R("  [ESC]"),
    K(" chiude la lista "),
    K("e torna indietro.\n"),
    K("\n"),
    K("Gli altri tasti "),
    K("non hanno effetto: "),
    K("danno solo un segnale acustico."),
};

// --- Pages 8 and 9: the workbench -------------------------------------------

constexpr HelpRun kTitle8[] = {B("8                ANAGRAMMA LA FRASE ! (Modalità "_cp850),
                               R("SCAMBIA/SPOSTA)")};
// A single blue run is enough here, because INSERT/CANC has the same colour as the title. Title 8
// needs two runs to show its mode name in red.
constexpr HelpRun kTitle9[] = {
    B("9                 ANAGRAMMA LA FRASE ! (Modalità INSERT/CANC)"_cp850)};

// The keys that work the same in both modes.
constexpr HelpRun kWorkbenchCommon[] = {
    K("\n"),
    K("Il banco di lavoro "),
    K("è il cuore del programma: "_cp850),
    K("qui componi l'anagramma "),
    K("con le lettere del residuo.\n"),
    K("Passi dal modo "),
    B("INSERT/CANC"),
    K(" al modo "),
    R("SCAMBIA/SPOSTA"),
    K(", e viceversa, "),
    K("premendo"),
    R(" [INS]."),
    K("\n"),
    K("Tasti validi in entrambi i modi:\n"),
    R(" [PAGE ↑] "_cp850),
    K("mostra o nasconde "),
    K("la frase iniziale;\n"),
    R("  [PAGE ↓]"_cp850),
    K(" divide il residuo "),
    K("in vocali e consonanti "),
    K("su due righe, "),
    K("e viceversa;\n"),
    R("  [CURSOR ◄ ►]  "_cp850),
    K("sposta il cursore;\n"),
    R("  [HOME]  "),
    K("e"),
    R("  [END]  "),
    K("portano all'inizio "),
    K("e alla fine dell'anagramma;\n"),
    R("  [INVIO]  "),
    K("cancella l'anagramma parziale "),
    K("e ricomincia "),
    K("sulla STESSA frase;\n"),
    R(kCtrlEnterRun),
    K("modifica la frase "),
    K("e ricomincia "),
    K("con la frase nuova;\n"),
    R("  [ESC]  "),
    K("interrompe: "),
    K("con l'anagramma vuoto "),
    K("torna all'inizio, "),
    K("altrimenti "),
    K("permette di salvare "),
    K("l'anagramma PARZIALE "),
    K("nella lista e in un file; "),
    K("se la frase non è in un file, "_cp850),
    K("propone di salvarla;\n"),
    R("  [CURSOR ↓]  "_cp850),
    K("rimescola a caso il residuo "),
    K("(può suggerire parole);\n"_cp850),
    R("  [CURSOR ↑]  "_cp850),
    K("mette il residuo "),
    K("in ordine alfabetico;\n"),
    R("  [CTRL+U]  "),
    K("annulla l'ultima azione, "),
    K("anche "),
    R("[INVIO]"),
    K(";"),
    R("  [CTRL+R]  "),
    K("la ripete.\n"),
};

// Completes page 8 after kWorkbenchCommon, which holds the keys that do not depend on the mode. In
// this mode a typed letter trades places with the one under the cursor, so the anagram keeps its
// length. With CASA on the line, the cursor on the first A and an O in the residue, typing O gives
// COSA and sends the A back to the residue.
constexpr HelpRun kSwapMoveKeys[] = {
    K("\n"),
    K("Nel modo "),
    R("SCAMBIA/SPOSTA "),
    K("(cursore a blocco) "),
    K("valgono inoltre:\n"),
    R("   TASTI ALFABETICI  "),
    K("una lettera presente nel residuo "),
    K("viene SCAMBIATA "),
    K("con quella sotto il cursore;\n"),
    R("   [CTRL+ CURSOR ◄ ►]  "_cp850),
    K("trascina la lettera "),
    K("sotto il cursore "),
    K("a sinistra o a destra "),
    K("lungo l'anagramma."),
};

// Completes page 9 in the same way. Here a typed letter leaves the residue and is inserted at the
// cursor, so the anagram grows by one where the other mode would swap. A space is drawn as «_» to
// keep it visible; those quotation marks are outside ASCII, which is why that run carries the
// _cp850 suffix.
constexpr HelpRun kInsertDeleteKeys[] = {
    K("\n"),
    K("Nel modo "),
    B("INSERT/CANC "),
    K("(cursore basso) "),
    K("valgono inoltre:\n"),
    R("   TASTI ALFABETICI  "),
    K("una lettera presente nel residuo "),
    K("viene SPOSTATA "),
    K("nell'anagramma, "),
    K("al posto del cursore;\n"),
    R("   [SPACE BAR]  "),
    K("inserisce uno spazio "),
    K("(mostrato come «_») "_cp850),
    K("al posto del cursore;\n"),
    R("   [BACKSPACE]/[CANC]  "),
    K("cancellano il carattere "),
    K("prima / dopo il cursore."),
};

// --- Pages 10 and 11: the folder browser ------------------------------------

constexpr HelpRun kTitle10[] = {B("10             GESTIONE DELLA CARTELLA DEI FILES- CARICAMENTO")};
// Differs from title 10 only in its last word, which tells the reader whether the folder list was
// opened to load or to save.
constexpr HelpRun kTitle11[] = {B("11             GESTIONE DELLA CARTELLA DEI FILES- SALVATAGGIO")};

// Ends with an empty line of its own, unlike most blocks. The two that can follow it, kBrowserLoad
// and kBrowserSave, therefore begin with text at once; a leading "\n" in them would leave two
// empty lines.
constexpr HelpRun kBrowserIntro[] = {
    K("\n"),
    K("Sono elencati "),
    K("tutti i file .ANA della cartella, "),
    K("in ordine alfabetico "),
    K("o di data. "),
    K("Il file scelto è evidenziato "_cp850),
    K("in negativo: "),
    K("lo cambi "),
    K("con i quattro tasti cursore.\n"),
    K("\n"),
};

// Holds the one key that is described only for loading, [INVIO]. The keys common to loading and
// saving are in kBrowserEntries, so a change to [CANC], [HOME] or [ESC] is made once for both
// pages. The closing empty line separates this entry from those.
constexpr HelpRun kBrowserLoad[] = {
    K("Durante il caricamento:\n"),
    K("\n"),
    R("  [INVIO]  "),
    K("carica il file evidenziato: "),
    K("potrai anagrammarne la frase, "),
    K("vederne o esportarne la lista "),
    K("e riprendere "),
    K("un anagramma parziale;\n"),
    K("\n"),
};

// Describes no key of its own: while saving, the list serves to tidy the folder before a name is
// typed. It ends with an empty line like kBrowserLoad, so either block can stand between the intro
// and the shared entries.
constexpr HelpRun kBrowserSave[] = {
    K("Durante il salvataggio "),
    K("puoi fare ordine "),
    K("tra i file "),
    K("prima di scegliere il nome:\n"),
    K("\n"),
};

// The entries both modes share, and the last line.
constexpr HelpRun kBrowserEntries[] = {
    R("  [CANC]  "),
    K("cancella dal disco "),
    K("il file evidenziato, "),
    K("dopo una conferma;\n"),
    K("\n"),
    R("  [HOME]  "),
    K("rinomina il file evidenziato: "),
    K("il nuovo nome "),
    K("si scrive "),
    K("senza l'estensione .ANA "),
    K("ed è rifiutato "_cp850),
    K("se esiste già "_cp850),
    K("un file con quel nome;\n"),
    K("\n"),
    R("  [ESC]  "),
    K("annulla "),
    K("e torna alla richiesta "),
    K("del nome del file.\n"),
    K("\n"),
    K("\n"),
    R("  Questa routine è DISABILITATA se nella cartella NON vi sono files *.ANA !"_cp850),
};

// --- Page 12: the unsaved-work warning --------------------------------------

constexpr HelpRun kTitle12[] = {B("12                 VUOI SALVARE LA FRASE (O LA LISTA) ??")};

// Both keys go on with what the user had asked for; they differ only in whether the work is saved
// first. [ESC] here does not mean "go back", as it does in the phrase editor, and the text spells
// this out because the phrase and its anagrams would be lost.
constexpr HelpRun kUnsavedWork[] = {
    K("\n"),
    K("Questo avviso compare "),
    K("quando chiedi di abbandonare "),
    K("l'anagramma della frase, "),
    K("o di modificare la frase, "),
    K("mentre la frase o la lista "),
    K("non sono salvate in un file.\n"),
    K("\n"),
    K("Se non salvi, "),
    K("la frase e gli anagrammi "),
    K("trovati fin qui "),
    K("andranno perduti.\n"),
    K("\n"),
    R("[INVIO] "),
    K("salva adesso "),
    K("(la frase o la lista) "),
    K("e poi prosegue "),
    K("con la scelta fatta;\n"),
    K("\n"),
    R("[ESC] "),
    K("ignora l'avviso "),
    K("e prosegue con la scelta fatta "),
    K("(tornare all'inizio, "),
    K("salvare l'anagramma parziale "),
    K("o modificare la frase).\n"),
    K("\n"),
    K("Gli altri tasti "),
    K("sono ignorati."),
};

// --- Page 13: the phrase editor ---------------------------------------------

constexpr HelpRun kTitle13[] = {B("13                     MODIFICA DELLA FRASE INIZIALE")};

// Explains the two deleting keys by their position relative to the cursor: [BACKSPACE] takes the
// character before it, [CANC] the one under it, except at the start of the line. The last
// paragraph gives the price of confirming: the list in memory is dropped and the new phrase is in
// no file, so the user should save the list first.
constexpr HelpRun kPhraseEditor[] = {
    K("\n"),
    K("Qui puoi ripartire "),
    K("da una frase modificata, "),
    K("invece che "),
    K("da una frase tutta nuova.\n"),
    K("\n"),
    K("La frase è mostrata "_cp850),
    K("con un cursore lampeggiante, "),
    K("che si sposta con:\n"),
    R("  [CURSOR ◄ ►]  "_cp850),
    K("a sinistra e a destra;\n"),
    R("  [HOME]  "),
    K("all'inizio della frase;\n"),
    R("  [END] "),
    K("sull'ultimo carattere.\n"),
    K("\n"),
    R("   [BACKSPACE]  "),
    K("cancella il carattere "),
    K("prima del cursore;\n"),
    R("   [CANC]  "),
    K("cancella quello sotto il cursore "),
    K("(non all'inizio della riga).\n"),
    K("\n"),
    K("Le lettere "),
    K("e gli spazi "),
    K("si inseriscono "),
    K("prima del cursore; "),
    K("gli altri tasti "),
    K("sono ignorati.\n"),
    K("\n"),
    K("Infine "),
    R("[INVIO]"),
    K(" conferma la modifica "),
    K("(la nuova frase "),
    K("è pronta da anagrammare), "_cp850),
    K("mentre "),
    R("[ESC]"),
    K(" annulla "),
    K("e torna indietro "),
    K("senza cambiare nulla.\n"),
    K("\n"),
    K("Con la conferma "),
    K("la lista degli anagrammi in memoria "),
    K("viene abbandonata, "),
    K("e la nuova frase "),
    K("non è ancora salvata "_cp850),
    K("in alcun file."),
};

// --- Page 14: the word panel of the workbench --------------------------------

constexpr HelpRun kTitle14[] = {B("14                             PAROLE POSSIBILI")};

// The list is filtered by the letters typed since the last space: after "LA CA" only words
// beginning with CA remain. The digits work only in INSERT/CANC mode, so that name is blue as on
// page 9. Two details here depend on page 16: hiding a word with [-] acts on both lists, and bad
// words follow the [V] setting made there. Changing either key or its meaning requires editing
// both pages.
constexpr HelpRun kWordPanel[] = {
    K("\n"),
    R("[F2]"),
    K(" apre e chiude, "),
    K("accanto ai tasti del banco, "),
    K("l'elenco delle parole italiane "),
    K("che puoi comporre con il residuo, "),
    K("le più utili prima: "_cp850),
    K("lunghe e comuni, con le "),
    K("lettere difficili "),
    K("(Q, Z, H...), "),
    K("che lasciano un residuo "),
    K("equilibrato e ancora "),
    K("da usare tutto. "),
    K("Accanto a ogni parola "),
    K("il numero delle lettere; "),
    K("l'asterisco segna le parole tue, "),
    K("l'iniziale maiuscola i nomi (Roma).\n"),
    K("Mentre scrivi una parola "),
    K("restano quelle che cominciano "),
    K("con le lettere scritte dopo l'ultimo spazio; "),
    K("con il cursore dentro una parola "),
    K("non c'è elenco. "_cp850),
    K("Le righe con = "),
    K("usano tutto il residuo "),
    K("(fino a 40 lettere); "),
    K("in fondo: "),
    K("lettere inutilizzabili, "),
    K("troppe vocali/consonanti, "),
    K("frequenze mancanti.\n"),
    K("\n"),
    R("  [1]...[9] [0]  "),
    K("mettono nell'anagramma, "),
    K("al posto del cursore, "),
    K("la parola di quel numero "),
    K("e uno spazio, "),
    K("come se la scrivessi "),
    K("(solo nel modo "),
    B("INSERT/CANC"),
    K(");\n"),
    R("  [TAB]  "),
    K("pagina seguente;"),
    R("  [SHIFT+TAB]  "),
    K("pagina precedente;"),
    R("  [F1]  "),
    K("questa pagina.\n"),
    R("  [CTRL+U]  "),
    K("annulla l'ultima azione, "),
    K("anche una scelta;"),
    R("  [CTRL+R]  "),
    K("la ripete.\n"),
    R("  [-] "),
    K("e una cifra "),
    K("nasconde la parola "),
    K("per questa frase;"),
    R("  [+]  "),
    K("le rimostra;\n"),
    R("[CTRL+F]"),
    K(" mostra o toglie le parole della frase; "),
    K("le parolacce seguono "),
    R("[V]"),
    K(" di F3.\n"),
    K("\n"),
    K("Le parole tue, "),
    K("per esempio nomi di persone e di luoghi: "),
    K("una per riga nel file "),
    R("PAROLE.TXT"),
    K(" della cartella corrente, "),
    K("riletto quando cambia.\n"),
    K("Il dizionario è del pacchetto "_cp850),
    R("witalian"),
    K("; "),
    K("se manca: "),
    R("apt-get install witalian"),
};

// --- Page 15: the work found at start, left by a program that ended -------

constexpr HelpRun kTitle15[] = {B("15                          RECUPERO DEL LAVORO")};

// Both file names are shown only up to their fixed part. The first is followed by the process
// number, so process 4321 would write ~recupero.4321. The page separates three outcomes that are
// easy to confuse: work taken up again with [INVIO], work given up with [ESC], which is asked once
// more before the file is deleted, and an unreadable file, which is renamed and kept. The quotes
// around Fine programma are escaped because they are part of the text.
constexpr HelpRun kRecovery[] = {
    K("\n"),
    K("Finché hai lavoro che nessun file contiene "_cp850),
    K("(una frase non salvata, "),
    K("anagrammi aggiunti alla lista e non al file, "),
    K("una riga sul banco), "),
    K("il programma lo tiene anche nel file "),
    R("~recupero."),
    K(" seguito dal numero del processo, "),
    K("nella cartella corrente: "),
    K("la lista a ogni cambiamento, "),
    K("il banco quando ti fermi un secondo "),
    K("e quando il programma viene chiuso "),
    K("(Ctrl+C, finestra chiusa, spegnimento).\n"),
    K("Se il programma finisce male, "),
    K("al prossimo avvio in questa cartella "),
    K("compare questa schermata.\n"),
    K("\n"),
    R("  [INVIO]  "),
    K("riprendi il lavoro: "),
    K("la lista, il suo file "),
    K("e il banco o la schermata della frase "),
    K("come li avevi lasciati;\n"),
    R("  [ESC]  "),
    K("lascia perdere: "),
    K("il programma lo chiede ancora una volta, "),
    K("poi cancella il file di recupero;\n"),
    R("  [F1]  "),
    K("questa pagina.\n"),
    K("\n"),
    K("Il file di recupero se ne va "),
    K("quando il lavoro è salvato, "_cp850),
    K("con \"Fine programma\" "),
    K("e quando all'avviso del lavoro non salvato "),
    K("rispondi con Esc. "),
    K("Un file di recupero illeggibile "),
    K("non si cancella: "),
    K("viene rinominato "),
    R("~recupero-danneggiato."),
    K(" e resta nella cartella. "),
    K("Quello di un altro PERMUTAPAROLE "),
    K("ancora aperto non si tocca."),
};

// --- Page 16: the whole anagrams of the residue ------------------------------

constexpr HelpRun kTitle16[] = {B("16                     ANAGRAMMI INTERI DEL RESIDUO")};

// Choosing a line, by digit or with [INVIO], enters its words as if they had been typed. The ways
// out differ: [ESC] and [F3] leave the workbench as it was, while [F2] returns to it with the word
// panel open. The text names screen row 18 as the place where a missing file is reported, so
// moving that message means changing this sentence. Data sources are credited here along with
// their licences, and replacing one means updating its name and licence together.
constexpr HelpRun kWholeAnagrams[] = {
    K("\n"),
    R("[F3]"),
    K(" sul banco di lavoro "),
    K("cerca i modi "),
    K("di usare l'intero residuo "),
    K("con parole del dizionario "),
    K("e di PAROLE.TXT, "),
    K("i più leggibili prima: "_cp850),
    K("costa di più una parola rara, "_cp850),
    K("un nome, una parola di una lettera "),
    K("o una forma verbale rara; "),
    K("un articolo accordato al suo nome "),
    K("costa meno. "),
    K("In una pagina una parola "),
    K("di 4 lettere o più sta in 2 righe al più. "_cp850),
    K("Prima le parole della riga dell'anagramma, "),
    K("poi le trovate, come si leggono.\n"),
    K("In fondo: quanti ne ha trovati "),
    K("e se la prima pagina è definitiva.\n"_cp850),
    K("\n"),
    R("  [1]...[9] [0]  "),
    K("o "),
    R("[INVIO]"),
    K(" sulla riga evidenziata: "),
    K("mette quelle parole nell'anagramma, "),
    K("come se le scrivessi;\n"),
    R("  [CURSOR ↑ ↓]  "_cp850),
    K("sceglie la riga;"),
    R("  [PAGE ↑ ↓]  "_cp850),
    K("cambia pagina;\n"),
    R("  [P]  "),
    K("al più 2, 3, 4, 5 parole o tutte;"_cp850),
    R("  [L]  "),
    K("lettere minime per parola;\n"),
    R("  [N]  "),
    K("nomi propri sì o no;"_cp850),
    R("  [V]  "),
    K("parolacce escluse o ammesse;\n"),
    R("  [F]  "),
    K("parole della frase iniziale "),
    K("(anche dopo un apostrofo) "),
    K("escluse o ammesse;\n"),
    R("  [-]  "),
    K("e una cifra "),
    K("nasconde quella parola "),
    K("della riga evidenziata "),
    K("per questa frase, "),
    K("anche nel pannello delle parole;"),
    R("  [+]  "),
    K("le rimostra;\n"),
    R("  [ESC]"),
    K(" o "),
    R("[F3]  "),
    K("torna al banco di lavoro come era;"),
    R("  [F2]  "),
    K("ci torna con il pannello delle parole aperto;"),
    R("  [F1]  "),
    K("questa pagina.\n"),
    K("\n"),
    K("Frequenze: "),
    R("@zxcvbn-ts/language-it"),
    K(" (MIT), forme: "),
    K("morph-it"),
    K(" (CC BY-SA 2.0),\n"),
    K("parolacce: "),
    R("italian-badwords-list"),
    K(" (MIT); se un file manca, "),
    K("la riga 18 lo dice."),
};

// --- Page 17: two words or phrases and the games between them ---------------

constexpr HelpRun kTitle17[] = {B("17                   CONFRONTO DI DUE PAROLE O FRASI")};

// Each game comes with a pair of words that really has the relation, so replace a pair only after
// checking it letter by letter. BERSAGLIO has 9 letters; without the B the other 8 rearrange into
// GIRASOLE, and zeppa anagrammata shows the same pair the other way round. In BALLO the B stays
// and ALLO read backwards is OLLA, giving BOLLA. For near misses, CANE against PENA lacks a C and
// has a P too many, so changing one letter is enough.
constexpr HelpRun kCompare[] = {
    K("\n"),
    K("Scrivi due parole o frasi: "),
    K("il programma dice "),
    K("quali giochi dell'enigmistica "),
    K("le legano "),
    K("(le lettere e i posti "),
    K("senza gli spazi; "),
    K("l'apostrofo separa le parole):\n"),
    R("  anagramma "),
    K("le stesse lettere in un altro ordine: "),
    K("GERMANO, MARENGO;\n"),
    K("    ("),
    R("anagramma a frase"),
    K(": un lato di più parole; "_cp850),
    R("frase anagrammata"),
    K(": tutti e due)\n"),
    R("  scarto "),
    K("una lettera in meno, "),
    K("il resto in ordine: "),
    K("PORZIONE, POZIONE;\n"),
    R("  zeppa "),
    K("una lettera in più, "_cp850),
    K("il resto in ordine: "),
    K("SONO, SUONO;\n"),
    R("  scarto anagrammato "),
    K("e il resto in un altro ordine: "),
    K("BERSAGLIO, GIRASOLE;\n"),
    R("  zeppa anagrammata "),
    K("e il resto in un altro ordine: "),
    K("GIRASOLE, BERSAGLIO;\n"),
    R("  cambio "),
    K("una lettera cambiata al suo posto: "),
    K("CASTORO, COSTORO;\n"),
    R("  scambio "),
    K("due lettere si scambiano il posto: "),
    K("SORTE, SERTO;\n"),
    R("  spostamento "),
    K("una lettera passa altrove: "),
    K("ISTMO, MISTO "),
    K("(due vicine: scambio);\n"),
    R("  bifronte "),
    K("letta da destra a sinistra: "),
    K("ORGANO, ONAGRO;\n"),
    R("  antipodo "),
    K("la prima lettera resta, "),
    K("il resto da destra a sinistra: "),
    K("BALLO, BOLLA.\n"),
    K("\n"),
    K("Se le lettere non sono le stesse: "),
    R("mancano"),
    K(" le lettere della prima "),
    K("che la seconda non ha, "),
    R("in più"_cp850),
    K(" quelle che ha di troppo, "),
    K("ognuna con il suo numero, "),
    K("e "),
    R("quasi un anagramma"),
    K(" se basta cambiarne una. "),
    K("Le stesse lettere nello stesso ordine "),
    K("non sono un gioco.\n"),
    K("\n"),
    R("  [ESC]  "),
    K("menu iniziale;"),
    R("  un altro tasto  "),
    K("altre due;"),
    R("  [F1]  "),
    K("questa pagina.\n"),
    K("Dalla riga di comando: "),
    R("permutaparole --confronta PRIMA SECONDA"),
};

// --- The table --------------------------------------------------------------

constexpr HelpBlock kBody1[] = {kMainMenu};
// Blocks are listed in reading order. kPhraseOptions has to precede kSavePhrase, since the first
// numbers its options 1 to 3 and the second starts at 4.
constexpr HelpBlock kBody2[] = {kNewPhraseIntro, kPhraseOptions, kSavePhrase};
// Uses the same options as page 2, but closes with a note in place of a save option, because this
// phrase already has a file.
constexpr HelpBlock kBody3[] = {kSavedPhraseIntro, kPhraseOptions, kSavedPhraseNote};
constexpr HelpBlock kBody4[] = {kLoadedPhraseOnly, kPhraseOptions};
// Adds options 4 to 6 after the shared three. Since kPhraseOptions is used by pages 2 to 5, an
// edit to its text shows up on four pages.
constexpr HelpBlock kBody5[] = {kLoadedWithList, kPhraseOptions, kLoadedListOptions};
constexpr HelpBlock kBody6[] = {kResultMenu};
constexpr HelpBlock kBody7[] = {kListViewer};
// Pages 8 and 9 share their first block, so the keys common to both modes cannot drift apart; only
// the closing block depends on the mode.
constexpr HelpBlock kBody8[] = {kWorkbenchCommon, kSwapMoveKeys};
constexpr HelpBlock kBody9[] = {kWorkbenchCommon, kInsertDeleteKeys};
// Pages 10 and 11 have the same first and last blocks and differ only in the middle one.
constexpr HelpBlock kBody10[] = {kBrowserIntro, kBrowserLoad, kBrowserEntries};
constexpr HelpBlock kBody11[] = {kBrowserIntro, kBrowserSave, kBrowserEntries};
constexpr HelpBlock kBody12[] = {kUnsavedWork};
constexpr HelpBlock kBody13[] = {kPhraseEditor};
constexpr HelpBlock kBody14[] = {kWordPanel};
constexpr HelpBlock kBody15[] = {kRecovery};
constexpr HelpBlock kBody16[] = {kWholeAnagrams};
constexpr HelpBlock kBody17[] = {kCompare};

// The position decides the page number: page 1 is entry 0 and page 17 is entry 16. To add a page
// at the end, write its title and body, append the pair here and raise kHelpPageCount. A count
// lower than the number of pairs does not compile, but a higher one does, and leaves default pages
// at the end without warning. Inserting a page in the middle also shifts the later ones, whose
// typed title numbers must then be corrected.
constexpr HelpPage kPages[kHelpPageCount] = {
    {kTitle1, kBody1},   {kTitle2, kBody2},   {kTitle3, kBody3},   {kTitle4, kBody4},
    {kTitle5, kBody5},   {kTitle6, kBody6},   {kTitle7, kBody7},   {kTitle8, kBody8},
    {kTitle9, kBody9},   {kTitle10, kBody10}, {kTitle11, kBody11}, {kTitle12, kBody12},
    {kTitle13, kBody13}, {kTitle14, kBody14}, {kTitle15, kBody15}, {kTitle16, kBody16},
    {kTitle17, kBody17},
};

// Stands in for page numbers outside the table. It is a named constant because HelpPageAt returns
// a reference, which needs an object that outlives the call.
constexpr HelpPage kNoPage{};

}  // namespace

// Looks up a page by the number printed in its title, counting from 1. The reference points to a
// constant that lasts for the whole program, so callers can keep it and have nothing to release.
// An unknown number yields kNoPage and not an error, so a caller that must tell the difference has
// to check the range itself.
const HelpPage& HelpPageAt(int page) {
  // Both ends are tested before the subtraction below. Page 0 would otherwise read entry -1, and
  // kHelpPageCount + 1 would read just past the last entry. kHelpPageCount itself is a valid page.
  if (page < 1 || page > kHelpPageCount) return kNoPage;
  // Turns the printed number into an array index: page 8 reads entry 7, the pair of kTitle8 and
  // kBody8.
  return kPages[page - 1];
}
