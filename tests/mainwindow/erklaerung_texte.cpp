// Explanation boxes of the diagram: titles and texts per language, the controls that share a box,
// the explanation pointer, and the modal information box itself.
#include "erklaerungen.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace trevolin;

namespace {

// One row per control name, not per box: several names may lead to the same title, as
// ALU_Operation and RechnerALU do. titelJeSprache() looks up each row in both languages, and the
// pointer test reuses the names, so a new row is checked by both.
struct Titel {
    // Stored as UTF-8 and converted with fromUtf8 before each lookup. This matters for names with
    // an umlaut, such as Step_Delay_Überschrift, which would otherwise not match.
    const char* steuerelement;
    // Expected title for language 0.
    const char* de;
    // Expected title for language 1. Titles are compared character by character, so blanks count
    // too, such as the leading one in the row for MCAR_Faktor.
    const char* en;
};

// Every clickable control of the diagram and the title of the box it shows.
const Titel kTitel[] = {
    {"Allzweckregister(0)", "Allzweck-Register R0 oder Program-Counter (PC)", "All-purpose Register R0 or Program Counter (PC)"},
    {"Allzweckregister(1)", "Allzweck-Register R1 oder Akkumulator A", "All-purpose Register R1 or Accumulator A"},
    {"Allzweckregister(2)", "Allzweck-Register R2 oder Akkumulator B", "All-purpose Register R2 or Accumulator B"},
    {"Allzweckregister(3)", "Allzweck-Register R3 oder LOOP-Index I", "All-purpose Register R3 or LOOP Index I"},
    {"Allzweckregister(4)", "Allzweck-Register R4 (32Bit) oder Hilfsregister", "All-purpose Register R4 or Auxiliary Register"},
    {"Allzweckregister(5)", "Allzweck-Register R5 oder Input/Output Port", "All-purpose Register R5 or Input/Output Port"},
    {"Allzweckregister(6)", "Allzweck-Register R6 oder Data-Pointer", "All-purpose Register R6 or Data Pointer"},
    {"Allzweckregister(7)", "Allzweck-Register R7 oder Stack-Pointer", "All-purpose Register R7 or Stack Pointer"},
    {"ALU_Operation", "Arithmetic-Logical-Unit (ALU) (32-Bit)", "Arithmetic Logical Unit (ALU) (32 bit)"},
    {"RechnerALU", "Arithmetic-Logical-Unit (ALU) (32-Bit)", "Arithmetic Logical Unit (ALU) (32 bit)"},
    {"X_Register", "X-Register (32 Bit)", "X Register (32 bit)"},
    {"Y_Register", "Y-Register (32 Bit)", "Y Register (32 bit)"},
    {"Z_Register", "Z-Register (32 Bit)", "Z Register (32 bit)"},
    {"CC_Register_ALU", "Condition-Code-Register der ALU (4 Bit)", "ALU's Condition Code Register (4 bit)"},
    {"CC_Register", "Condition-Code(CC)-Register (4 Bit)", "Condition Code(CC) Register (4 bit)"},
    {"MAR", "MAR - Memoryadressregister (11Bit)", "MAR - Memory-address-register (11bit)"},
    {"MDR", "MDR - Memorydatenregister (8Bit*Byte-Anzahl)", "MDR - Memory Data Register (n=1...4 byte)"},
    {"ByteAnzahl", "MDR-Größenfestlegung (2Bit)", "MDR Byteformat (2 bit)"},
    {"IOStatus", "IO-Statusanzeige (2Bit)", "IO status display (2 bit)"},
    {"MCAR_Speicher", "MCAR - Mikrocodeadressregister (10 Bit)", "MCAR - Microcode Address Register (10 bit)"},
    {"MCDR_Busleitung", "Mikrocode-Datenbus (48 Bit)", "Microcode Databus (48 bit)"},
    {"MCAdressdatenbus", "Mikrocode-Adressdatenbus (10 Bit)", "Microcode Address Databus (10 bit)"},
    {"X_Busleitung", "X-Register-Datenbus (32Bit)", "X Register Databus (32 bit)"},
    {"Y_Busleitung", "Y-Register-Datenbus (32 Bit)", "Y Register Data Bus (32 bit)"},
    {"Z_Busleitung", "Z-Register-Datenbus (32Bit)", "Z Register Databus (32 bit)"},
    {"MCN", "MCN - Parameter für die nächste Mikrocodeadresse", "MCN - Parameter for the next microcode address"},
    {"MCAR_Adressrechner", "Hilfsregister des Mikrocodeadressregisters", "Auxiliary Register for Microcode Address Computing"},
    {"NextMCAR_Adressrechner", "Mikrocodeadressregister des nächsten MC", "Microcode Address Register of the Next MC"},
    {"MC_Operation", "MCAR-ALU für lineare Sprünge (10 Bit)", "MCAR ALU for linear jumps (10 bit)"},
    {"ObereMCARALU", "MCAR-ALU für lineare Sprünge (10 Bit)", "MCAR ALU for linear jumps (10 bit)"},
    {"ALUMCARLabel", "MCAR-ALU für lineare Sprünge (10 Bit)", "MCAR ALU for linear jumps (10 bit)"},
    {"ALUMCNLabel", "MCAR-ALU für lineare Sprünge (10 Bit)", "MCAR ALU for linear jumps (10 bit)"},
    {"UnterMCARALU", "MCAR-ALU für absolute und bedingte Sprünge (10 Bit)", "MCAR-ALU for absolute and conditional jumps (10Bit)"},
    {"ALUMCOPLabel", "MCAR-ALU für absolute und bedingte Sprünge (10 Bit)", "MCAR-ALU for absolute and conditional jumps (10Bit)"},
    {"mal4Label", "MCAR-ALU für absolute und bedingte Sprünge (10 Bit)", "MCAR-ALU for absolute and conditional jumps (10Bit)"},
    {"CompareMCARALU", "MCAR-ALU für logische Vergleiche (4Bit)", "MCAR-ALU for logical comparision (4Bit)"},
    {"MaskenALULabel", "MCAR-ALU für logische Vergleiche (4Bit)", "MCAR-ALU for logical comparision (4Bit)"},
    {"MCAR_Faktor", "Vergleichsergebis (1 Bit)", " Result of the Comparision (1 bit)"},
    {"MCOP", "MCOP - Mikrocode-Operationsregister (8 Bit)", "MCOP - Microcode Operation Register (8 bit)"},
    {"MCAR_Maske", "Maske für bedingte Sprünge (4 Bit)", "Mask for the Conditional Jump (4 bit)"},
    {"MCAR_CC_Register", "CC-Hilfsregister (4 Bit)", "CC Auxiliary Register (4 bit)"},
    {"MC", "Mode (2Bit)", "ROM Address Calculation Mode (2 bit)"},
    {"MCNext", "Sprung-Mode(2Bit) und Maske(4Bit)", "Jump Mode (2 bit) and Mask (4 bit)"},
    {"ALU_FC", "ALU-Funktions-Code (7Bit)", "ALU Function Code (ALU FC) (7 bit)"},
    {"X_Bus", "X-Datenbus-Schalter(8Bit)", "X Databus Switches (8 bit)"},
    {"Y_Bus", "Y-Datenbus-Schalter(8 Bit)", "Y Databus Switches (8 bit)"},
    {"Z_Bus", "Z-Datenbus-Schalter(8Bit)", "Z Databus Switches (8 bit)"},
    {"IOSchalter", "Input/Output-Schalter (6Bit) und RAM-IOStatus (2Bit)", "Input/Output Switches (6 bit) and RAM IOStatus (2 bit)"},
    {"IOModus", "Byte-Anzahl-Modus (2Bit)", "Byte Number Switches (2 bit)"},
    {"Step_Delay_Überschrift", "Step-Delay", "Step Delay"},
    {"Allzweckregister_3", "Allzweck-Register R3 oder LOOP-Index I", "All-purpose Register R3 or LOOP Index I"},
};

// One row is one text in one language, so a control quoted in both languages has two rows. A
// control without a row, such as MDR, still has its text checked for being non-empty and is
// counted in the test for distinct texts.
struct Wortlaut {
    const char* element;
    // Passed on as the language argument of ErklaerungSuchen(): 0 selects German, 1 English.
    int sprache;
    // The compiler joins the adjacent literals into one string, so a blank between two words must
    // stand inside one of the quoted pieces. Trailing blanks, line breaks and the spelling are
    // part of the expected value, and a change in the shown text needs the same change here.
    const char* text;
};

// Every text that the boxes quote in full, word for word.
const Wortlaut kWortlaute[] = {
    {"Allzweckregister(0)", 0,
     "Im 32Bit-Register R0 befindet sich der Program-Counter (PC). Dieser zeigt die RAM-Adresse des "
     "nächsten Maschinensprachebefehls an. "},
    {"Allzweckregister(0)", 1,
     "This 32 bit register R0 for example is used as the Program Counter (PC). It displays the RAM "
     "address of the next used machine code. "},
    {"X_Register", 1,
     "The X register can only get a value in the Getphase phase 1 from the All-purpose Registers. "
     "This register can be used by the ALU in the Calculatephase phase 2. "},
    {"MCAR_Speicher", 0,
     "Hier wird die Adresse abgelegt, die den entsprechenden Mikrocode in das "
     "MCDR(Mikrocodedatenregister) holt. Dieser ist 49Bit lang. Die Adressierung erfolgt mit 10Bit. "
     "Das ROM ist 6*8Byte/Befehl*1024Befehle=6kByte groß."},
    {"MC", 0,
     "Hier wird der Sprungmodus des nächsten Mikrocodes angezeigt!\nDabei bedeutet:\n"
     "   00:  MCAR := 4 x MCN\n   01:  MCAR := MCAR + 1 + 4 x MCN\n   10:  MCAR := MCAR + 1 - 4 x MCN\n"
     "   11:  MCAR := 4xMCOP(absolut)\n      oder\n   11:  MAR:=4xMCOP(CC&&Maske<>0)\n"
     "        Welcher der 11 Befehle in Frage kommt,\n        wird mit dem MCNext-Code entschieden\n"},
    {"MCNext", 1,
     "These 6 switches decides how the next MCAR is calculated!\nIt is MCNext=Mode+MCN.\n"
     "If Mode=11, so the\nMCN is subdivided into MCN=Jump_Mode+Mask.\n"
     "Then there are following calculation rules refering to Mode=11:\n"
     "   Jump Mode =00:  MCAR := 4 x MCOPcode\n   Jump Mode<>00:  MCAR := 4 x MCOPcode,\n"
     "                        if (CC AND Mask)<>0\n                MCAR := MCAR + 1\n"
     "                        if (CC AND Mask)=0\n"},
    {"IOSchalter", 0,
     "Diese 8 Schalter regeln den Datentransfer\nzwischen den CPU-Bausteinen. Dabei haben die "
     "einzelnen Schalter, gelesen\nvon links nach rechts die Bedeutung:\n- Z->MAR, Phase3\n"
     "- Z->MDR, Phase3\n- MDR->Z, Phase3\n- MDR->Y, Phase1\n- MDR->MCOP, Phase3\n- MAR->Z, Phase3\n"
     "- RAM-Zustand eines 3-Phasentakts:\n   00, 11 Wartezustand\n   01 lesebereiter Zustand\n"
     "   10 schreibbereiter Zustand \n\nDie Abarbeitungspriorität in den Phasen wird durch die "
     "Prioritäts-Tabelle der Hilfefunktion festgelegt."},
    {"IOSchalter", 1,
     "These 8 switches govern the datatransfer between the CPU components. The meaning of each "
     "switch reading from left to right is:\n- Z->MAR, phase3\n- Z->MDR, phase3\n- MDR->Z, phase3\n"
     "- MDR->Y, phase1\n- MDR->MCOP, phase3\n- MAR->Z, phase3\n"
     "- RAM-status of a complete 3-phase-tact:\n   00, 11 waiting\n   01 reading\n   10 writing \n\n"},
    {"IOModus", 0, "Diese 2Bit-Zahl gibt an, wieviel Byte das MDR verarbeiten kann.\n   Byteanzahl=00B+1"},
    {"Y_Bus", 0,
     "Jedes Bit steht für ein Schalter eines Allzweckregisters. Links steht das Bit 0 rechts das "
     "Bit 7. In der Holphase Phase2 wird das Allzweckregister mit der höchsten Registernummer in "
     "das Y-Register der ALU geladen. Der Schalter muß auf 1 stehen."},
    {"Step_Delay_Überschrift", 0,
     "Mit diesem Schieberegler kann die Ausführungsgeschwindigkeit des Mikrocodesimulators "
     "verändert werden. Je höher der Verzögerungswert ist, desto langsamer läuft der Simulator ab. "
     "Die Verzögerungszeit  beträgt bis zu 10 s und wird in vielfachen von 10 ms eingesellt!"},
    {"CC_Register", 1,
     "After each arithmetical calculation of the ALU its CC register is updated in the "
     "Calculatephase phase 2. If a ALU function code is used which bit 7 is 1, the CC result is "
     "copied into this CC register immediately in phase 2. So the CC register value can be stored "
     "for a period longer than one 3 phase tact. "},
    {"X_Register", 0,
     "Diese Register wird in der Phase 1 mit einem Wert aus den Allzweckregistern über den "
     "X-Bus belegt. In der Rechenphase Phase 2 wird das X-Register zur Berechnung "
     "herangezogen. "},
    {"Y_Register", 0,
     "Diese Register kann in der Phase 1 mit einem Wert aus den Allzweckregistern über den "
     "Y-Bus belegt werden, mit höherer Priorität aber auch mit dem Wert aus dem MDR. In der "
     "Rechenphase Phase 2 wird das Y-Register zur Berechnung herangezogen. "},
    {"Y_Register", 1,
     "The Y register can only get a value in the Getphase phase 1 either from the All-purpose "
     "Registers or with higher priority from the momentary value of the MDR. This register "
     "can be used by the ALU in the Calculatephase phase 2. "},
    {"CC_Register_ALU", 0,
     "Nach jeder arithmetischen Berechnung der ALU in der Rechenphase Phase2 wird dessen "
     "CC-Register aufgefrischt. Dabei ist das linke Bit Bit3, das rechte Bit0. Bei "
     "arithmetischen Operationen ist Bit3 das Zero-Flag und wird 1, wenn das Ergebnis 0 ist. "
     "Bit2=1, wenn Z>0 und Bit1=1, wenn Z<0 ist. Bit0 ist das Overflow-Flag. Bei Vergleichen "
     "ist die Operation CMP mit der Subtraktion zu vergleichen. Aus CMP X,Y wird Z:=X-Y. Die "
     "Flags werden gemäß der arithmetischen Operation berechnet."},
    {"CC_Register_ALU", 1,
     "After each arithmetical calculation of the ALU its CC register is updated in the "
     "Calculatephase phase 2. The left bit is bit 3, the right one bit 0. At arithmetical "
     "operations is bit 3 the zero flag and will be 1 if the result of Z is 0. Bit2 is 1 if "
     "Z>0 and bit1 is 1 if Z<0. Bit0 is called overflow flag. Comparison with the ALU "
     "operation CMP has the same effect like the subtraction of X and Y register. CMP X,Y is "
     "equal to Z:=X-Y. The flags are set according to that arithmetical operation."},
    {"CC_Register", 0,
     "Nach jeder arithmetischen Berechnung der ALU in der Rechenphase Phase2 wird dessen "
     "CC-Register aufgefrischt. Wird ein ALU-Funktionscode benutzt, dessen Bit7 1 ist, wird "
     "der Wert dieses CC-Registers der ALU in dieses Register kopiert. Somit kann der "
     "CC-Registerinhalt länger als 3 Einzeltakte aufgehoben werden. "},
    {"MAR", 0,
     "Im MAR steht ein 11 Bit großer Wert, der die Adresse angibt, auf die zugegriffen werden "
     "soll. Ist der IOStatus lesen, wird der Wert im MDR mit dem Wert im RAM in Phase 1 "
     "überschrieben. Ist der IOStatus schreibend, wird in Phase 3 das MDR an die Adresse des "
     "MAR geschrieben - dabei wird zuerst das HighByte und dann die niederwertigen Bytes in "
     "die RAM Register MAR, MAR+1, MAR+2 und evtl. MAR+3 geschrieben. Ist der IOStatus "
     "dagegen wartend, wird das MDR nicht mit dem Inhalt der Adresse des MAR aufgefrischt. Es "
     "wird lediglich vor jedem neuen Phasenzyklus eine MDR-Byteformatänderung vorgenommen, "
     "wobei wenigstens der LowByte-Wert des MDR erhalten bleibt."},
    {"MAR", 1,
     "In the MAR is a 11 bit value that represents a address of the RAM. When reading and "
     "writing bytes from or into the RAM, this address will be used. If the IOstatus is "
     "reading, bytes of the RAM are moved in the MDR in phase 1. If the IOstatus is writing, "
     "the bytes of the MDR are moved into the RAM in phase 3. Then, at first the highbyte and "
     "afterwards the lowbytes were moved sequentially into the RAM at the address MAR, MAR+1, "
     "MAR+2 and perhaps MAR+3. However, if the IOstatus is waiting, the MDR will not be "
     "updated with the contents of the RAM. Only the MDR-format will be changed if necessary."},
    {"IOStatus", 0,
     "Hier steht, in welchem Zustand sich das MAR befindet. Dieser kann entweder "
     "wartend(IOStatus 00 oder 11), schreibend (10) oder lesend(01) sein. Nach dem Beenden "
     "der Phase 3 wird der neue Mikrocode geladen. Dem neuen Mikrocode entsprechend wird das "
     "Byteformat im MDR, und der RAM-Zustand auf lesend, schreibend oder wartend gestellt. "
     "Der Lesevorgang ist jedoch ab der Phase 1 abgeschlossen, der Schreibvorgang erst nach "
     "der Phase 3. Also erst ab Phase 1 bzw. 3 ist [MAR]=MDR. Während den anderen Phasen "
     "stehen [MAR], MDR und MAR nicht notwendigerweise im Zusammenhang."},
    {"IOStatus", 1,
     "In this field the actual RAM status is written. The RAM status can be waiting (IOstatus "
     "00 or 11), writing (10), or reading (01). After finishing phase 3 the new microcode is "
     "loaded and perhaps the IOstatus must be modified. According to the new microcode the "
     "MDR format and the IOStatus of the RAM is changed. The reading process is finished "
     "after phase 1, but the writing process after phase 3. So only after phase 1 "
     "respectively 3 [MAR]=MDR. During the other phases the [MAR] the MDR do not have to have "
     "relations."},
    {"MCAR_Speicher", 1,
     "This is the ROM address whose value is loaded into the MCDR register. The "
     "Microcodedataregister (MCDR) has 48 bits. The addressing needs a 10 bit MCAR because "
     "the ROM contains 6*8byte/instr.*1024Instr.=6kByte."},
    {"MCN", 0,
     "Im MCN werden die Bits 3-9 des MC's aufbewahrt. Sie werden als Binärzahl interpretiert, "
     "wenn die Bits 1-2 des MC's 00, 01 bzw. 10 sind. Wie diese Binärzahl zur Berechnung der "
     "nächstes MCAR's herangezogen wird, steht im grauen Feld, dem Operationsregister des "
     "Adressrechners. "},
    {"MCN", 1,
     "In the MCN register bit 3 until 9 of the actual MC are moved. They must be interpreted "
     "as a binary number, if bits 1-2 of the MC is 00, 01 or 10. How this register is "
     "involved in the calculation of the next MCAR is written as equation in the gray "
     "coloured ALU. "},
    {"MCOP", 0,
     "Das MCOP enthält den Opcode, der im Load-Increment-Execute-Zyklus als nächstes "
     "abgearbeitet wird. Sein Inhalt wird bei dem Sprungmodus 11 (Bit 1 und 2 des MC) "
     "verwendet. 4*[MCOP] gibt die Mikrocode-ROM-Adresse des nächsten Befehls an. [MCOP] "
     "selber stellt das Mikrocode-Segment dar."},
    {"MCOP", 1,
     "The MCOP contains the opcode that will be used in the next "
     "Load-Increment-Execute-Cycle. Its value represents the next MCAR-value 4*[MCOP]. The "
     "Jump-Mode 11 (this is Bit 1 and 2 of the complete MC) desides if the jump with that "
     "MCOP segment address is absolutly or conditionally. [MCOP] itself represents the "
     "Microcode segment."},
    {"MC", 1,
     "The way of calculating the next ROM address is shown here!\nThe meaning of the two bits "
     "is:\n   00:  MCAR := 4 x MCN\n   01:  MCAR := MCAR + 1 + 4 x MCN\n   10:  MCAR := MCAR "
     "+ 1 - 4 x MCN\n   11:  MCAR := 4xMCOP(absolute)\n      or\n   11:  MAR:=4xMCOP(CC AND "
     "Mask<>0)\n        which of the two last '11' instructions is taken, will be decided \n  "
     "      with the MCNext code switches.\n"},
    {"MCNext", 0,
     "Hier wird angezeigt, wie der nächste\nMCAR gebildet wird!\nEs ist MCNext=Mode+MCN.\nIst "
     "Mode=11, so wird\nMCN aufgespalten zu MCN=S_Mode+Maske.\nDabei bedeutet bei Mode 11:\n  "
     " S-Mode =00:  MCAR := 4 x MCOPcode\n   S-Mode<>00:  MCAR := 4 x MCOPcode,\n             "
     "           falls (CC And Maske)<>0\n                MCAR := MCAR + 1\n                  "
     "      falls (CC And Maske)=0\n"},
    {"X_Bus", 0,
     "Jedes Bit steht für ein Schalter eines Allzweckregisters. Links steht das Bit 0 rechts "
     "das Bit 7. In der Holphase Phase1 wird das Allzweckregister mit der höchsten "
     "Registernummer in das X-Register der ALU geladen. Der Schalter muß auf 1 stehen."},
    {"X_Bus", 1,
     "Each bit of this 8 bit switch row refers to one All-purpose Register. The left bit is "
     "bit 0 and the right one bit 7. In the Getphase phase 1 the value of the register with "
     "the highest switch number will be loaded into the X register if the value of the switch "
     "is 1."},
    {"Y_Bus", 1,
     "Each bit of this 8 bit switch row refers to one All-purpose Register. The left bit is "
     "bit 0 and the right one bit 7. In the Getphase phase 1 the value of the register with "
     "the highest switch number will be loaded into the Y register if the value of the switch "
     "is 1."},
    {"IOModus", 1,
     "This 2 bit binary number arranges how many bytes the MDR can hold.\nThe Number of bytes "
     "is equal to 00B+1"},
    {"Step_Delay_Überschrift", 1,
     "You are able to slow down the simulation speed of the microcodesimulator with this "
     "slide. The higher the number of the slide of the display the slower the simulation goes "
     "on. The time unit of a delay step is 10 ms. The maximum delay is 10 s per phase!"},
};

}  // namespace

// QtTest runs the private slots one after the other in the order of their declaration. They share
// nothing but the two constant tables, so each can also be run alone. The first five check the
// lookup functions and the pointer without opening a window. The last two call ErklaerungZeigen()
// and therefore need a timer that acts while the call is running.
class ErklaerungTexte : public QObject {
    Q_OBJECT

private slots:
    // Checks every name of kTitel in both languages, so the names that share a box are each looked
    // up themselves and not just through the element that owns the box.
    void titelJeSprache() {
        for (const Titel& t : kTitel) {
            const QString name = QString::fromUtf8(t.steuerelement);
            for (int sprache : {0, 1}) {
                // Made anew for each lookup, so a title or text from the previous pass cannot
                // satisfy the comparisons below.
                Erklaerung e;
                // A failed check leaves the whole slot, so the remaining rows are not tried. The
                // message carries the control name because the loop itself does not show which row
                // was reached.
                QVERIFY2(ErklaerungSuchen(sprache, name, e), qPrintable(name));
                // Any language other than 0 would take the English title here, which fits because
                // the inner loop runs over 0 and 1.
                QCOMPARE(e.titel, QString::fromUtf8(sprache == 0 ? t.de : t.en));
                // Trimming first makes a text of nothing but blanks or line breaks count as empty.
                QVERIFY2(!e.text.trimmed().isEmpty(), qPrintable(name));
            }
        }
    }

    // Follows the same lookup path as the titles but compares the text in full. The language comes
    // from the row, because not every control is quoted in both.
    void wortlaute() {
        for (const Wortlaut& w : kWortlaute) {
            Erklaerung e;
            QVERIFY(ErklaerungSuchen(w.sprache, QString::fromUtf8(w.element), e));
            // An exact comparison without trimming: the German text of Allzweckregister(0) ends in
            // a blank, and a result without that blank would fail.
            QCOMPARE(e.text, QString::fromUtf8(w.text));
        }
    }

    // 43 boxes, each with its own text in each language, apart from the three calculator pictures
    // that share one statement.
    void jedeBoxHatEigenenText() {
        // The number agrees with kTitel: its 51 rows contain 8 names that repeat the title of
        // another row (RechnerALU, ObereMCARALU, ALUMCARLabel, ALUMCNLabel, ALUMCOPLabel,
        // mal4Label, MaskenALULabel and Allzweckregister_3), and 51 - 8 = 43. A new box changes
        // this number and the one at the end of the loop, a new alias changes neither.
        QCOMPARE(ErklaerungsElemente().size(), 43);
        for (int sprache : {0, 1}) {
            // A fresh set for each language, so texts are compared within one language and the
            // German ones do not add to the English count.
            QSet<QString> texte;
            for (const QString& element : ErklaerungsElemente()) {
                Erklaerung e;
                QVERIFY(ErklaerungSuchen(sprache, element, e));
                // Inserting a text that is already in the set leaves its size unchanged, which is
                // how shared texts show up in the count.
                texte.insert(e.text);
            }
            // Three boxes with one common text add a single entry instead of three: 40 separate
            // texts and 1 shared one make 41. Giving one of the three its own wording would raise
            // the count to 42 and fail here.
            QCOMPARE(texte.size(), 43 - 2);
        }
    }

    // Each line makes one argument invalid and keeps the other valid, so a false result can be
    // traced to that argument. The lookup has to report failure through its return value, and the
    // content of e is not examined afterwards.
    void unbekanntesUndFremdeSprache() {
        Erklaerung e;
        // The first language number above the two in use; the next line takes the first one below
        // them. MAR itself is found in both languages, so the language must be what is refused.
        QVERIFY(!ErklaerungSuchen(2, QStringLiteral("MAR"), e));
        QVERIFY(!ErklaerungSuchen(-1, QStringLiteral("MAR"), e));
        QVERIFY(!ErklaerungSuchen(0, QStringLiteral("Einzelphasetaste"), e));
        // One past the last register, since the indices run from 0 to 7. A lookup that accepted
        // any number in the brackets would fail here.
        QVERIFY(!ErklaerungSuchen(0, QStringLiteral("Allzweckregister(8)"), e));
        // A null string, which Qt also treats as empty, must be refused like any unknown name.
        QVERIFY(!ErklaerungSuchen(0, QString(), e));
    }

    void zeigerUeberJedemElementAusserDenBeschriftungen() {
        for (const Titel& t : kTitel) {
            const QString name = QString::fromUtf8(t.steuerelement);
            // The four names are written out because a test on the ending "Label" would be wrong:
            // MaskenALULabel ends that way too, yet it has the explanation pointer.
            const bool beschriftung = name == "ALUMCARLabel" || name == "ALUMCNLabel" ||
                                      name == "ALUMCOPLabel" || name == "mal4Label";
            // Comparing with the negated flag checks both directions: the four captions must give
            // false, and every other name in the table must give true.
            QCOMPARE(ZeigtErklaerungsZeiger(name), !beschriftung);
        }
        // A control name without a row in kTitel, so the function has to tell controls apart by
        // name and cannot simply answer true for everything but the captions.
        QVERIFY(!ZeigtErklaerungsZeiger(QStringLiteral("Grundzustand")));
        const QCursor c = ErklaerungsZeiger();
        // Qt reports this shape for a cursor built from an image instead of one of the standard
        // forms. The check on the pixmap then makes sure that there is an image behind it.
        QCOMPARE(c.shape(), Qt::BitmapCursor);
        QVERIFY(!c.pixmap().isNull());
    }

    // The box is modal, has the information icon, the title, the text and one OK button.
    void modaleInformationsbox() {
        // Serves as the parent handed to ErklaerungZeigen() and is on screen before the box opens.
        // It lives on the stack and so outlasts the call.
        QWidget fenster;
        fenster.show();
        QString titel, text;
        // The start values here and around it are ones that the comparisons at the end reject:
        // empty strings, no icon, -1 buttons and not modal. If the timer finds no message box, the
        // test therefore fails instead of passing on defaults.
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        int knoepfe = -1;
        bool modal = false;
        // Must be set up before ErklaerungZeigen(), because that call does not return until the
        // box is closed. The timer fires in the event loop that the open box runs, and the lambda
        // reads the box from there. Capturing by reference works because all of this happens while
        // the slot is still on the stack.
        QTimer::singleShot(0, [&] {
            // Gives null when no modal widget is active and also when the active one is not a
            // message box, so both cases end in the early return.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            titel = box->windowTitle();
            text = box->text();
            symbol = box->icon();
            // The cast keeps the comparison with the int literal below valid whatever integer type
            // the list uses for its size.
            knoepfe = static_cast<int>(box->buttons().size());
            // Has to be read while the box is open, as do the values above, because the box is not
            // accessible to the test once the call has returned.
            modal = box->isModal();
            // Comes last, since the click closes the box, ends its event loop and lets
            // ErklaerungZeigen() return. Going through the OK button also shows that this button
            // exists and closes the box.
            box->button(QMessageBox::Ok)->click();
        });
        // Blocks until the lambda above has clicked OK, so the captured values are complete when
        // the next line runs.
        ErklaerungZeigen(&fenster, 1, QStringLiteral("CompareMCARALU"));
        QCOMPARE(titel, QStringLiteral("MCAR-ALU for logical comparision (4Bit)"));
        // Only the beginning is compared, because kWortlaute has no row for this box and its full
        // text is not quoted in these tests.
        QVERIFY(text.startsWith("The next microcode address is calculated in phase 2"));
        QCOMPARE(symbol, QMessageBox::Information);
        QCOMPARE(knoepfe, 1);
        QVERIFY(modal);
    }

    // Without a box to show, the call returns at once and opens nothing.
    void keineBoxBeiFremderSprache() {
        // Declared before the timer and therefore destroyed after it, so the lambda cannot write
        // to a flag that no longer exists.
        bool geoeffnet = false;
        // A repeating timer, unlike the single shot in the test above, because two calls follow
        // and a box opened by either of them has to be noticed.
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // Accepts any modal widget, not just a message box, since nothing at all may open
            // here.
            if (QWidget* w = QApplication::activeModalWidget()) {
                geoeffnet = true;
                // Closes the unexpected window so that a call waiting for it returns. The test
                // then ends with a failed check instead of hanging.
                w->close();
            }
        });
        // With an interval of 0 the timer fires whenever an event loop is idle, including the loop
        // that an opened box would run. It must be started before the two calls for that reason.
        timer.start(0);
        // Known control, unknown language; the next call is the reverse, a valid language with a
        // name that has no explanation. The null parent shows that neither call needs a window to
        // return.
        ErklaerungZeigen(nullptr, 2, QStringLiteral("MAR"));
        ErklaerungZeigen(nullptr, 0, QStringLiteral("Speedbar"));
        // If both calls return at once, no event loop has run so far and the timer has had no
        // chance to fire. This gives it one, so a window that was opened without blocking would be
        // seen as well.
        QCoreApplication::processEvents();
        QVERIFY(!geoeffnet);
    }
};

// Supplies main() and creates the application object before the slots run, which the message
// boxes, the cursor pixmap and the timers all depend on.
QTEST_MAIN(ErklaerungTexte)
#include "erklaerung_texte.moc"
