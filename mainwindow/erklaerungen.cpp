/*
 * Holds the explanation texts of the diagram's elements in German and English and finds the one
 * that belongs to a control. A control name first goes through Element, which turns register
 * spellings and alias names into an element name; that name is then looked up in a hash index over
 * the constant table. ErklaerungSuchen copies the title and text of one language, ErklaerungZeigen
 * passes them on to be shown, and ZeigtErklaerungsZeiger decides whether the control gets the
 * explanation pointer. The tables are constant and the index is built on first use, so there is no
 * set-up call to make.
 */
#include "erklaerungen.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace trevolin {

namespace {

// One box in both languages. Texts made of several lines hold "\n" between them.
struct Eintrag {
    // The lookup key, compared exactly and with case. It has to be unique: on a repeated key the
    // index keeps the later entry, while ErklaerungsElemente would list the name twice. Keys may
    // hold non-ASCII letters, as "Step_Delay_Überschrift" does, so they are read as UTF-8 and the
    // source has to be compiled with that encoding.
    const char* element;
    // The five fields have the same type and are filled by position, so the compiler does not
    // notice two swapped strings. A forgotten comma goes unnoticed as well: the neighbouring
    // literals join into one, the later fields move up by one place and the last stays null. A new
    // entry needs the order key, German title, German text, English title, English text.
    const char* titelDe;
    // Long texts are written as adjacent literals, which the compiler joins with nothing between
    // them. Each piece therefore needs its own blank or "\n" at the seam. Where both are absent
    // the word runs on, which the X_Bus text uses: "Allzweck" followed by "register mit" reads
    // "Allzweckregister mit".
    const char* textDe;
    // The English half is a text of its own and not a line-by-line copy of the German one. The two
    // may differ in length, line breaks and detail: the German text for IOSchalter closes with a
    // sentence on priorities, the English one ends after the list. A change of facts in one half
    // has to be carried over to the other by hand.
    const char* titelEn;
    // Leading blanks within a line are part of the layout, as in the mode lists of MC and MCNext,
    // where they indent the formulas below their heading. Nothing in this code trims or wraps the
    // strings, so blanks and line breaks are handed on as they are written here.
    const char* textEn;
};

// The explanation table, in the order of the diagram's blocks.
const Eintrag kErklaerungen[] = {
    // ---------------------------------------------------------------- general registers
    {"Allzweckregister(0)",
     "Allzweck-Register R0 oder Program-Counter (PC)",
     "Im 32Bit-Register R0 befindet sich der Program-Counter (PC). "
     "Dieser zeigt die RAM-Adresse des nächsten Maschinensprachebefehls an. ",
     "All-purpose Register R0 or Program Counter (PC)",
     "This 32 bit register R0 for example is used as the Program Counter (PC). "
     "It displays the RAM address of the next used machine code. "},
    {"Allzweckregister(1)",
     "Allzweck-Register R1 oder Akkumulator A",
     "Im 32Bit-Register R1 befindet sich der Akkumulator A. "
     "Er kann aber auch als Hilfsregister verwendet werden. ",
     "All-purpose Register R1 or Accumulator A",
     "This 32 bit register R1 for example is used as the Accumulator A. "
     "It can be used as an auxiliary register too. "},
    {"Allzweckregister(2)",
     "Allzweck-Register R2 oder Akkumulator B",
     "Im 32Bit-Register R2 befindet sich der Akkumulator B, der zweite Akkumulator der CPU. "
     "Er kann aber auch als Hilfsregister verwendet werden. ",
     "All-purpose Register R2 or Accumulator B",
     "This 32 bit register R2 for example is used as the Accumulator B, the second accumulator "
     "of the CPU. It can be used as an auxiliary register too. "},
    {"Allzweckregister(3)",
     "Allzweck-Register R3 oder LOOP-Index I",
     "Im 32Bit-Register R3 befindet sich der LOOP-Index I. "
     "Er wird vor einer Schleife gesetzt und während der Schleife um 1 gezählt. "
     "Ist R3 = 0, so ist die Schleife abgelaufen. ",
     "All-purpose Register R3 or LOOP Index I",
     "This 32 bit register R3 for example is used as the LOOP Index I. "
     "It is set before a loop and counted by 1 during the loop. "
     "If R3 = 0, the loop has run out. "},
    {"Allzweckregister(4)",
     "Allzweck-Register R4 (32Bit) oder Hilfsregister",
     "Das 32Bit-Register R4 steht zur freien Verfügung. "
     "Es kann als Akkumulator oder als Hilfsregister verwendet werden. ",
     "All-purpose Register R4 or Auxiliary Register",
     "This 32 bit register R4 is free for any use. "},
    {"Allzweckregister(5)",
     "Allzweck-Register R5 oder Input/Output Port",
     "Das 32Bit-Register R5 dient als Input/Output Port. "
     "Über dieses Register holen sich periphere Geräte Daten ab oder legen Daten ab. ",
     "All-purpose Register R5 or Input/Output Port",
     "This 32 bit register R5 for example is used as the Input/Output Port. "
     "Peripheral devices fetch data from this register or leave data in it. "},
    {"Allzweckregister(6)",
     "Allzweck-Register R6 oder Data-Pointer",
     "Das 32Bit-Register R6 ist der Data-Pointer. "
     "Er zeigt auf die RAM-Zelle, mit der die CPU Daten austauscht. ",
     "All-purpose Register R6 or Data Pointer",
     "This 32 bit register R6 for example is used as the Data Pointer. "
     "It points at the RAM cell with which the CPU exchanges data. "},
    {"Allzweckregister(7)",
     "Allzweck-Register R7 oder Stack-Pointer",
     "Das 32Bit-Register R7 ist der Stack-Pointer. "
     "Der Stack wächst von der RAM-Adresse 7FFH abwärts in Richtung 000H. "
     "Bei R7 = 800H = 000H ist der Stack leer oder 2 KByte voll. ",
     "All-purpose Register R7 or Stack Pointer",
     "This 32 bit register R7 for example is used as the Stack Pointer. "
     "The stack grows from the RAM address 7FFH down towards 000H. "
     "At R7 = 800H = 000H the stack is empty or 2 KByte full. "},

    // ---------------------------------------------------------------- 32-bit ALU
    {"ALU_Operation",
     "Arithmetic-Logical-Unit (ALU) (32-Bit)",
     "In diesem Feld steht, welche Operation die ALU in der Rechenphase ausführt. ",
     "Arithmetic Logical Unit (ALU) (32 bit)",
     "This field shows which operation the ALU performs in the Calculatephase phase 2. "},
    {"X_Register",
     "X-Register (32 Bit)",
     "Diese Register wird in der Phase 1 mit einem Wert aus den Allzweckregistern über den X-Bus belegt. "
     "In der Rechenphase Phase 2 wird das X-Register zur Berechnung herangezogen. ",
     "X Register (32 bit)",
     "The X register can only get a value in the Getphase "
     "phase 1 from the All-purpose Registers. "
     "This register can be used by the ALU in "
     "the Calculatephase phase 2. "},
    {"Y_Register",
     "Y-Register (32 Bit)",
     "Diese Register kann in der Phase 1 mit einem Wert aus den Allzweckregistern über den Y-Bus belegt werden, "
     "mit höherer Priorität aber auch mit dem Wert aus dem MDR. In der Rechenphase Phase 2 wird das Y-Register zur Berechnung herangezogen. ",
     "Y Register (32 bit)",
     "The Y register can only get a value in the Getphase "
     "phase 1 either from the All-purpose Registers or "
     "with higher priority from the momentary value "
     "of the MDR. This register can be used by the ALU "
     "in the Calculatephase phase 2. "},
    {"Z_Register",
     "Z-Register (32 Bit)",
     "Im Z-Register stehen die Ergebnisse der ALU; es kann bis zu 4 Byte aufnehmen. "
     "Über den Z-Bus gelangt sein Wert in das externe RAM und in die Allzweckregister. ",
     "Z Register (32 bit)",
     "The Z register receives the results of the ALU. "
     "Its value is moved over the Z bus into the external RAM and into the All-purpose Registers. "},
    {"CC_Register_ALU",
     "Condition-Code-Register der ALU (4 Bit)",
     "Nach jeder arithmetischen Berechnung der ALU in der Rechenphase Phase2 "
     "wird dessen CC-Register aufgefrischt. Dabei ist das linke Bit Bit3, das rechte Bit0. Bei arithmetischen Operationen ist "
     "Bit3 das Zero-Flag und wird 1, wenn das Ergebnis 0 ist. Bit2=1, wenn Z>0 und Bit1=1, wenn Z<0 ist. Bit0 ist das Overflow-Flag. "
     "Bei Vergleichen ist die Operation CMP mit der Subtraktion zu vergleichen. Aus CMP X,Y wird Z:=X-Y. Die Flags werden gemäß der arithmetischen Operation berechnet.",
     "ALU's Condition Code Register (4 bit)",
     "After each arithmetical calculation of the ALU "
     "its CC register is updated in the Calculatephase phase 2. "
     "The left bit is bit 3, the right one bit 0. At arithmetical "
     "operations is bit 3 the zero flag and will be 1 if the result "
     "of Z is 0. Bit2 is 1 if Z>0 and bit1 is 1 if Z<0. Bit0 is called overflow flag. "
     "Comparison with the ALU operation CMP has the same effect like the "
     "subtraction of X and Y register. CMP X,Y is equal to Z:=X-Y. "
     "The flags are set according to that arithmetical operation."},

    // ---------------------------------------------------------------- condition-code register
    {"CC_Register",
     "Condition-Code(CC)-Register (4 Bit)",
     "Nach jeder arithmetischen Berechnung der ALU in der Rechenphase Phase2 "
     "wird dessen CC-Register aufgefrischt. Wird ein ALU-Funktionscode benutzt, "
     "dessen Bit7 1 ist, wird der Wert dieses CC-Registers der ALU in dieses Register "
     "kopiert. Somit kann der CC-Registerinhalt länger als 3 Einzeltakte aufgehoben werden. ",
     "Condition Code(CC) Register (4 bit)",
     "After each arithmetical calculation of the ALU "
     "its CC register is updated in the Calculatephase phase 2. "
     "If a ALU function code is used which bit 7 is 1, the CC result is copied "
     "into this CC register immediately in phase 2. "
     "So the CC register value can be stored for a period longer than one 3 phase tact. "},

    // ---------------------------------------------------------------- external RAM
    {"MAR",
     "MAR - Memoryadressregister (11Bit)",
     "Im MAR steht ein 11 Bit großer Wert, der die Adresse angibt, "
     "auf die zugegriffen werden soll. Ist der IOStatus lesen, wird der Wert im MDR mit dem Wert im RAM in Phase 1 überschrieben. "
     "Ist der IOStatus schreibend, wird in Phase 3 das MDR an die Adresse des MAR geschrieben - dabei wird zuerst das HighByte und dann die niederwertigen Bytes in die RAM Register "
     "MAR, MAR+1, MAR+2 und evtl. MAR+3 geschrieben. Ist der IOStatus dagegen wartend, wird das MDR nicht mit dem Inhalt der Adresse des MAR aufgefrischt. Es wird lediglich vor jedem neuen Phasenzyklus eine MDR-Byteformatänderung "
     "vorgenommen, wobei wenigstens der LowByte-Wert des MDR erhalten bleibt.",
     "MAR - Memory-address-register (11bit)",
     "In the MAR is a 11 bit value that represents a address of the RAM. "
     "When reading and writing bytes from or into the "
     "RAM, this address will be used. If the IOstatus is reading, bytes of the RAM are moved in the MDR in phase 1. "
     "If the IOstatus is writing, the bytes of the MDR are moved into the RAM in phase 3. Then, at first the highbyte "
     "and afterwards the lowbytes were moved sequentially into the RAM at the address "
     "MAR, MAR+1, MAR+2 and perhaps MAR+3. However, if the IOstatus is waiting, the MDR will "
     "not be updated with the contents of the RAM. Only the MDR-format will be changed if necessary."},
    {"MDR",
     "MDR - Memorydatenregister (8Bit*Byte-Anzahl)",
     "Das MDR enthält immer einen Wert, der dem Byteformat von 1 bis 4 Byte angepaßt ist. "
     "Nur nach einem Lese- oder Schreibvorgang stimmt das MDR mit dem Inhalt des RAM an der Adresse [MAR] überein. ",
     "MDR - Memory Data Register (n=1...4 byte)",
     "The MDR always holds a value that is fitted to the byte format of 1 to 4 bytes. "
     "Only after reading or writing the MDR is equal to the contents of the RAM at the address [MAR]. "},
    {"ByteAnzahl",
     "MDR-Größenfestlegung (2Bit)",
     "Das Byteformat legt fest, wie viele Bytes das MDR enthält. "
     "Die Größe des MDR wird vor jedem 3-Phasentakt angepaßt. ",
     "MDR Byteformat (2 bit)",
     "The byte format decides how many bytes the MDR holds. "
     "The size of the MDR is adapted before each 3-phase-tact. "},
    {"IOStatus",
     "IO-Statusanzeige (2Bit)",
     "Hier steht, in welchem Zustand sich das MAR befindet. Dieser kann entweder wartend(IOStatus 00 oder 11), schreibend (10) oder lesend(01) sein. Nach dem Beenden der Phase 3 wird der neue Mikrocode geladen. "
     "Dem neuen Mikrocode entsprechend wird das Byteformat im MDR, und der RAM-Zustand auf lesend, schreibend oder wartend gestellt. "
     "Der Lesevorgang ist jedoch ab der Phase 1 abgeschlossen, der Schreibvorgang erst nach der Phase 3. Also erst ab Phase 1 bzw. 3 ist [MAR]=MDR. Während den anderen Phasen stehen [MAR], MDR und MAR nicht notwendigerweise "
     "im Zusammenhang.",
     "IO status display (2 bit)",
     "In this field the actual RAM status is written. "
     "The RAM status can be waiting (IOstatus 00 or 11), "
     "writing (10), or reading (01). After finishing phase "
     "3 the new microcode is loaded and perhaps the "
     "IOstatus must be modified. "
     "According to the new microcode the MDR format and "
     "the IOStatus of the RAM is changed. "
     "The reading process is finished after phase 1, "
     "but the writing process after phase 3. So only after "
     "phase 1 respectively 3 [MAR]=MDR. During the other phases the [MAR] the MDR do not have "
     "to have relations."},

    // ---------------------------------------------------------------- microcode ROM and its buses
    {"MCAR_Speicher",
     "MCAR - Mikrocodeadressregister (10 Bit)",
     "Hier wird die Adresse abgelegt, die den entsprechenden Mikrocode in das MCDR(Mikrocodedatenregister) holt. "
     "Dieser ist 49Bit lang. Die Adressierung erfolgt mit 10Bit. Das ROM ist 6*8Byte/Befehl*1024Befehle=6kByte groß.",
     "MCAR - Microcode Address Register (10 bit)",
     "This is the ROM address whose value is loaded into the MCDR register. The Microcodedataregister (MCDR) "
     "has 48 bits. The addressing needs a 10 bit MCAR because the ROM contains 6*8byte/instr.*1024Instr.=6kByte."},
    {"MCDR_Busleitung",
     "Mikrocode-Datenbus (48 Bit)",
     "Über diesen Bus gelangen die Mikrocodebefehle nach der Phase 3 aus dem Mikrocode-ROM. ",
     "Microcode Databus (48 bit)",
     "After phase 3 the microcodes are moved over this bus into the microcode bar at the bottom "
     "of the window, in four lines. "},
    {"MCAdressdatenbus",
     "Mikrocode-Adressdatenbus (10 Bit)",
     "Über diesen Bus werden in den Phasen 1 und 3 das MCAR des Mikrocode-ROMs und das MCAR "
     "des Adressrechners ausgetauscht. ",
     "Microcode Address Databus (10 bit)",
     "In phase 1 and phase 3 the MCAR of the microcode ROM and the MCAR of the address "
     "calculator are exchanged over this bus. "},
    {"X_Busleitung",
     "X-Register-Datenbus (32Bit)",
     "Über diesen Bus gelangen die Allzweckregister R0 bis R7 in das X-Register. "
     "Er ist in der Phase 1 aktiv, damit das X-Register in der Phase 2 seinen Operanden enthält. ",
     "X Register Databus (32 bit)",
     "The All-purpose Registers R0 to R7 reach the X register over this bus. "
     "It is active in phase 1, so that the X register holds its operand in phase 2. "},
    {"Y_Busleitung",
     "Y-Register-Datenbus (32 Bit)",
     "Über diesen Bus gelangen die Allzweckregister in das Y-Register. "
     "Er ist in der Phase 1 für die Berechnung der Phase 2 aktiv. ",
     "Y Register Data Bus (32 bit)",
     "The All-purpose Registers or the MDR reach the Y register over this bus. "
     "It is active in phase 1 for the calculation of phase 2. "},
    {"Z_Busleitung",
     "Z-Register-Datenbus (32Bit)",
     "Über diesen Bus gelangt der Wert des Z-Registers in der Phase 3 in die Allzweckregister. ",
     "Z Register Databus (32 bit)",
     "The value of the Z register reaches the All-purpose Registers over this bus in phase 3. "
     "That is why phase 3 is called the Putphase. "},

    // ---------------------------------------------------------------- microcode address calculator
    {"MCN",
     "MCN - Parameter für die nächste Mikrocodeadresse",
     "Im MCN werden die Bits 3-9 des MC's aufbewahrt. "
     "Sie werden als Binärzahl interpretiert, wenn die "
     "Bits 1-2 des MC's 00, 01 bzw. 10 sind. Wie diese "
     "Binärzahl zur Berechnung der nächstes MCAR's "
     "herangezogen wird, steht im grauen Feld, dem Operationsregister des Adressrechners. ",
     "MCN - Parameter for the next microcode address",
     "In the MCN register bit 3 until 9 of the actual MC are moved. "
     "They must be interpreted as a binary number, if "
     "bits 1-2 of the MC is 00, 01 or 10. How this register "
     "is involved in the calculation of the next MCAR "
     "is written as equation in the gray coloured ALU. "},
    {"MCAR_Adressrechner",
     "Hilfsregister des Mikrocodeadressregisters",
     "Dieses 10Bit-Register enthält die Mikrocodeadresse, die in der Phase 1 aus dem MCAR übernommen wird. "
     "Ist MC nicht 11, so wird aus ihr zusammen mit dem MCN die nächste Mikrocodeadresse gebildet. ",
     "Auxiliary Register for Microcode Address Computing",
     "This 10 bit register holds the microcode address that is taken from the MCAR in phase 1. "
     "If MC is not 11, the next microcode address is formed from it together with the MCN. "},
    {"NextMCAR_Adressrechner",
     "Mikrocodeadressregister des nächsten MC",
     "Dieses 10Bit-Register enthält die endgültige nächste Mikrocodeadresse. "
     "Sie wird in der Phase 3 an das MCAR übergeben und im nächsten 3-Phasentakt abgearbeitet. ",
     "Microcode Address Register of the Next MC",
     "This 10 bit register holds the final next microcode address, made by a conditional, "
     "absolute or linear jump. It is handed to the MCAR in phase 3 and executed in the next "
     "3-phase-tact. "},
    {"MC_Operation",
     "MCAR-ALU für lineare Sprünge (10 Bit)",
     "Die nächste Mikrocodeadresse wird in der Phase 2 nach der 32Bit-ALU berechnet. "
     "So ist das CC-Register bei einem bedingten Sprung in derselben Phase schon aktuell. ",
     "MCAR ALU for linear jumps (10 bit)",
     "The next microcode address is calculated in phase 2 after the 32 bit ALU. "
     "So the CC register is already up to date for a conditional jump in the same phase. "},
    {"UnterMCARALU",
     "MCAR-ALU für absolute und bedingte Sprünge (10 Bit)",
     "Die nächste Mikrocodeadresse wird in der Phase 2 nach der 32Bit-ALU berechnet. "
     "So ist das CC-Register bei einem bedingten Sprung in derselben Phase schon aktuell. ",
     "MCAR-ALU for absolute and conditional jumps (10Bit)",
     "The next microcode address is calculated in phase 2 after the 32 bit ALU. "
     "So the CC register is already up to date for a conditional jump in the same phase. "},
    {"CompareMCARALU",
     "MCAR-ALU für logische Vergleiche (4Bit)",
     "Die nächste Mikrocodeadresse wird in der Phase 2 nach der 32Bit-ALU berechnet. "
     "So ist das CC-Register bei einem bedingten Sprung in derselben Phase schon aktuell. ",
     "MCAR-ALU for logical comparision (4Bit)",
     "The next microcode address is calculated in phase 2 after the 32 bit ALU. "
     "So the CC register is already up to date for a conditional jump in the same phase. "},
    {"MCAR_Faktor",
     "Vergleichsergebis (1 Bit)",
     "Hier steht das Ergebnis 1 oder 0 des Vergleichs (Maske AND CC)<>0. ",
     " Result of the Comparision (1 bit)",
     "This field shows the result, 1 or 0, of the comparison (Mask AND CC)<>0. "},
    {"MCOP",
     "MCOP - Mikrocode-Operationsregister (8 Bit)",
     "Das MCOP enthält den Opcode, der im Load-Increment-Execute-Zyklus als nächstes abgearbeitet wird. "
     "Sein Inhalt wird bei dem Sprungmodus 11 (Bit 1 und 2 des MC) verwendet. 4*[MCOP] gibt die Mikrocode-ROM-Adresse des nächsten Befehls an. "
     "[MCOP] selber stellt das Mikrocode-Segment dar.",
     "MCOP - Microcode Operation Register (8 bit)",
     "The MCOP contains the opcode that will be used in the next Load-Increment-Execute-Cycle. "
     "Its value represents the next MCAR-value 4*[MCOP]. The Jump-Mode 11 "
     "(this is Bit 1 and 2 of the complete MC) desides if the jump with that MCOP segment address is absolutly or conditionally. "
     "[MCOP] itself represents the Microcode segment."},
    {"MCAR_Maske",
     "Maske für bedingte Sprünge (4 Bit)",
     "Die 4Bit-Maske ist das erste Argument des Vergleichs (Maske AND CC)<>0. ",
     "Mask for the Conditional Jump (4 bit)",
     "The 4 bit mask is the first argument of the comparison (Mask AND CC)<>0 for the MC mode 11. "
     "The jump is taken if the result is not zero. "},
    {"MCAR_CC_Register",
     "CC-Hilfsregister (4 Bit)",
     "Dieses CC-Register ist das zweite Argument des Vergleichs (Maske AND CC)<>0. ",
     "CC Auxiliary Register (4 bit)",
     "This CC register is the second argument of the comparison (Mask AND CC)<>0. "},

    // ---------------------------------------------------------------- switch rows
    {"MC",
     "Mode (2Bit)",
     "Hier wird der Sprungmodus des nächsten Mikrocodes angezeigt!\n"
     "Dabei bedeutet:\n"
     "   00:  MCAR := 4 x MCN\n"
     "   01:  MCAR := MCAR + 1 + 4 x MCN\n"
     "   10:  MCAR := MCAR + 1 - 4 x MCN\n"
     "   11:  MCAR := 4xMCOP(absolut)\n"
     "      oder\n"
     "   11:  MAR:=4xMCOP(CC&&Maske<>0)\n"
     "        Welcher der 11 Befehle in Frage kommt,\n"
     "        wird mit dem MCNext-Code entschieden\n",
     "ROM Address Calculation Mode (2 bit)",
     "The way of calculating the next ROM address is shown here!\n"
     "The meaning of the two bits is:\n"
     "   00:  MCAR := 4 x MCN\n"
     "   01:  MCAR := MCAR + 1 + 4 x MCN\n"
     "   10:  MCAR := MCAR + 1 - 4 x MCN\n"
     "   11:  MCAR := 4xMCOP(absolute)\n"
     "      or\n"
     "   11:  MAR:=4xMCOP(CC AND Mask<>0)\n"
     "        which of the two last '11' instructions is taken, will be decided \n"
     "        with the MCNext code switches.\n"},
    {"MCNext",
     "Sprung-Mode(2Bit) und Maske(4Bit)",
     "Hier wird angezeigt, wie der nächste\n"
     "MCAR gebildet wird!\n"
     "Es ist MCNext=Mode+MCN.\n"
     "Ist Mode=11, so wird\n"
     "MCN aufgespalten zu MCN=S_Mode+Maske.\n"
     "Dabei bedeutet bei Mode 11:\n"
     "   S-Mode =00:  MCAR := 4 x MCOPcode\n"
     "   S-Mode<>00:  MCAR := 4 x MCOPcode,\n"
     "                        falls (CC And Maske)<>0\n"
     "                MCAR := MCAR + 1\n"
     "                        falls (CC And Maske)=0\n",
     "Jump Mode (2 bit) and Mask (4 bit)",
     "These 6 switches decides how the next MCAR is "
     "calculated!\n"
     "It is MCNext=Mode+MCN.\n"
     "If Mode=11, so the\n"
     "MCN is subdivided into MCN=Jump_Mode+Mask.\n"
     "Then there are following calculation rules refering to Mode=11:\n"
     "   Jump Mode =00:  MCAR := 4 x MCOPcode\n"
     "   Jump Mode<>00:  MCAR := 4 x MCOPcode,\n"
     "                        if (CC AND Mask)<>0\n"
     "                MCAR := MCAR + 1\n"
     "                        if (CC AND Mask)=0\n"},
    {"ALU_FC",
     "ALU-Funktions-Code (7Bit)",
     "Der 7Bit-Code wählt die Operation der ALU in der Rechenphase Phase 2 aus. "
     "Die möglichen Operationen stehen in der Auswahlliste des Mikrocode-ROM-Editors. ",
     "ALU Function Code (ALU FC) (7 bit)",
     "This 7 bit code selects the operation of the ALU. "},
    {"X_Bus",
     "X-Datenbus-Schalter(8Bit)",
     "Jedes Bit steht für ein Schalter eines "
     "Allzweckregisters. Links steht das Bit 0 "
     "rechts das Bit 7. "
     "In der Holphase Phase1 wird das Allzweck"
     "register mit der höchsten Registernummer "
     "in das X-Register der ALU geladen. Der Schalter "
     "muß auf 1 stehen.",
     "X Databus Switches (8 bit)",
     "Each bit of this 8 bit switch row refers to one All-purpose Register. "
     "The left bit is bit 0 and the right one bit 7. "
     "In the Getphase phase 1 the value of the register with the highest switch number "
     "will be loaded into the X register if the value of the switch "
     "is 1."},
    {"Y_Bus",
     "Y-Datenbus-Schalter(8 Bit)",
     "Jedes Bit steht für ein Schalter eines "
     "Allzweckregisters. Links steht das Bit 0 "
     "rechts das Bit 7. "
     "In der Holphase Phase2 wird das Allzweck"
     "register mit der höchsten Registernummer "
     "in das Y-Register der ALU geladen. Der Schalter "
     "muß auf 1 stehen.",
     "Y Databus Switches (8 bit)",
     "Each bit of this 8 bit switch row refers to one All-purpose Register. "
     "The left bit is bit 0 and the right one bit 7. "
     "In the Getphase phase 1 the value of the register with the highest switch number "
     "will be loaded into the Y register if the value of the switch "
     "is 1."},
    {"Z_Bus",
     "Z-Datenbus-Schalter(8Bit)",
     "Die Bitreihenfolge ist dieselbe wie beim X- und Y-Bus: links steht das Bit 0, rechts das Bit 7. "
     "In der Bringphase Phase 3 erhält jedes Allzweckregister, dessen Schalter auf 1 steht, "
     "den Wert des Z-Registers.",
     "Z Databus Switches (8 bit)",
     "The bit order is the same as in the X and Y switch rows: the left bit is bit 0 and the "
     "right one bit 7. In the Putphase phase 3 each All-purpose Register whose switch is 1 "
     "receives the value of the Z register."},
    {"IOSchalter",
     "Input/Output-Schalter (6Bit) und RAM-IOStatus (2Bit)",
     "Diese 8 Schalter regeln den Datentransfer\n"
     "zwischen den CPU-Bausteinen. "
     "Dabei haben die einzelnen Schalter, gelesen\n"
     "von links nach rechts die Bedeutung:\n"
     "- Z->MAR, Phase3\n"
     "- Z->MDR, Phase3\n"
     "- MDR->Z, Phase3\n"
     "- MDR->Y, Phase1\n"
     "- MDR->MCOP, Phase3\n"
     "- MAR->Z, Phase3\n"
     "- RAM-Zustand eines 3-Phasentakts:\n"
     "   00, 11 Wartezustand\n"
     "   01 lesebereiter Zustand\n"
     "   10 schreibbereiter Zustand \n"
     "\n"
     "Die Abarbeitungspriorität in den Phasen wird durch die Prioritäts-Tabelle der Hilfefunktion festgelegt.",
     "Input/Output Switches (6 bit) and RAM IOStatus (2 bit)",
     "These 8 switches govern the datatransfer "
     "between the CPU components. "
     "The meaning of each switch reading from left to "
     "right is:\n"
     "- Z->MAR, phase3\n"
     "- Z->MDR, phase3\n"
     "- MDR->Z, phase3\n"
     "- MDR->Y, phase1\n"
     "- MDR->MCOP, phase3\n"
     "- MAR->Z, phase3\n"
     "- RAM-status of a complete 3-phase-tact:\n"
     "   00, 11 waiting\n"
     "   01 reading\n"
     "   10 writing \n"
     "\n"},
    {"IOModus",
     "Byte-Anzahl-Modus (2Bit)",
     "Diese 2Bit-Zahl gibt an, wieviel Byte das "
     "MDR verarbeiten kann.\n"
     "   Byteanzahl=00B+1",
     "Byte Number Switches (2 bit)",
     "This 2 bit binary number arranges "
     "how many bytes the MDR can hold.\n"
     "The Number of bytes is equal to 00B+1"},

    // ---------------------------------------------------------------- step delay
    {"Step_Delay_Überschrift",
     "Step-Delay",
     "Mit diesem Schieberegler kann die Ausführungsgeschwindigkeit des Mikrocodesimulators "
     "verändert werden. Je höher der Verzögerungswert ist, desto langsamer läuft der Simulator ab. "
     "Die Verzögerungszeit  beträgt bis zu 10 s und wird in vielfachen von 10 ms eingesellt!",
     "Step Delay",
     "You are able to slow down the simulation speed of the "
     "microcodesimulator with this slide. "
     "The higher the number of the slide of "
     "the display the slower the simulation goes on. The time unit of a delay step is 10 ms. "
     "The maximum delay is 10 s per phase!"},
};

// Controls that show the box of another element: the ALU picture shows its operation field's box,
// the calculator pictures and their captions show the box of their picture.
struct Verweis {
    // The control name as the caller passes it, matched in full and with case. It is compared as
    // Latin-1, unlike the UTF-8 keys of the explanation table, so names in this field have to stay
    // plain ASCII to match reliably.
    const char* steuerelement;
    // Must be the exact key of an entry in kErklaerungen. Nothing checks this when the program is
    // built or started: with a misspelt name the search simply fails and the control has no box.
    // It cannot name another alias either, because Element follows a reference once and does not
    // look up the result again.
    const char* element;
    bool zeiger;  // shows the explanation pointer
};

// Only controls whose name differs from their element need a line here; a name that is not listed
// stands for itself. The flag affects the pointer alone, not the box. "ALUMCARLabel" and
// "ObereMCARALU" both lead to the entry MC_Operation, but only the second one shows the pointer.
// The flag also belongs to the alias and not to its target: "mal4Label" has no pointer, whereas
// the control "UnterMCARALU", asked for under its own name, has one.
const Verweis kVerweise[] = {
    {"RechnerALU", "ALU_Operation", true},
    {"ObereMCARALU", "MC_Operation", true},
    {"ALUMCARLabel", "MC_Operation", false},
    {"ALUMCNLabel", "MC_Operation", false},
    {"ALUMCOPLabel", "UnterMCARALU", false},
    {"mal4Label", "UnterMCARALU", false},
    {"MaskenALULabel", "CompareMCARALU", true},
};

// Index from element name to table entry, so that a lookup does not have to walk the whole table
// and convert each key again. It holds pointers and not copies; they stay valid because the table
// is a constant with static storage and is neither moved nor freed while the program runs.
const QHash<QString, const Eintrag*>& Tabelle() {
    // A local static is initialised by the first call, exactly once even if several threads arrive
    // together. The hash is thus not built during program start, and code that runs early can
    // already use it. The lambda allows the finished hash to be const from then on.
    static const QHash<QString, const Eintrag*> tabelle = [] {
        QHash<QString, const Eintrag*> t;
        // The loop variable has to be a reference. With a copy, &e would be the address of a
        // temporary loop object and the stored pointers would dangle once the loop is over. Table
        // entries that are added later are taken into the index here without further work.
        for (const Eintrag& e : kErklaerungen) t.insert(QString::fromUtf8(e.element), &e);
        return t;
    }();
    // Returned by reference so that separate calls speak of the same container. ErklaerungSuchen
    // relies on it: it takes the found position from one call and the end position from another
    // and compares the two.
    return tabelle;
}

// The canonical element name of a control name, with "Allzweckregister_3" read as
// "Allzweckregister(3)".
QString Element(const QString& steuerelement, bool* zeiger = nullptr) {
    // The default is set before any branch, so register names and names outside the alias table
    // leave with true; only an alias can turn it to false. True does not mean that the element
    // exists, which the caller has to test for itself. Callers that do not need the flag leave the
    // argument out, hence the null check.
    if (zeiger) *zeiger = true;
    // Compiled once and reused. The index may follow an underscore or an opening bracket, and the
    // closing bracket is optional in both cases. Only the digits 0 to 7 match, one for each of the
    // eight register entries. The anchors matter: without the one at the end,
    // "Allzweckregister_12" would be taken for register 1. Such a name matches nothing here,
    // passes through unchanged and is then not found in the table.
    static const QRegularExpression registerName(QStringLiteral("^Allzweckregister[_(]([0-7])\\)?$"));
    const QRegularExpressionMatch m = registerName.match(steuerelement);
    // Rebuilds the spelling that the table uses from the captured digit alone.
    // "Allzweckregister_7" captures "7" and becomes "Allzweckregister(7)", the entry of the stack
    // pointer; a name that already has the brackets comes out the same.
    if (m.hasMatch()) return QStringLiteral("Allzweckregister(%1)").arg(m.captured(1));
    // Reached only by names that are not registers. The list is short enough for a linear search,
    // and the first match wins, so a second line for the same control would have no effect.
    for (const Verweis& v : kVerweise) {
        if (steuerelement == QLatin1String(v.steuerelement)) {
            // Overwrites the default from above with the setting of this alias, for instance false
            // for "ALUMCNLabel".
            if (zeiger) *zeiger = v.zeiger;
            return QString::fromLatin1(v.element);
        }
    }
    // An unknown name is returned as it came and is not reported here. This covers both the
    // elements whose control has the same name, such as "MAR", and names without an explanation;
    // the callers tell them apart by looking in the table.
    return steuerelement;
}

}  // namespace

// Returns true and fills both fields, or returns false and leaves `erklaerung` as it was, so a
// caller must not read it without checking the result. With language 1 and "RechnerALU" the alias
// leads to "ALU_Operation" and the English title and text of that entry are copied; with
// "RechnerALU" and language 2 nothing is written.
bool ErklaerungSuchen(int sprache, const QString& steuerelement, Erklaerung& erklaerung) {
    // Only 0 (German) and 1 (English) are accepted. The choice further down tests for 0 alone, so
    // without this line any other number would quietly give the English text instead of a failure.
    if (sprache != 0 && sprache != 1) return false;
    // constFind searches without inserting, so asking for an unknown name does not add an empty
    // entry as the index operator of a non-const hash would.
    const auto it = Tabelle().constFind(Element(steuerelement));
    if (it == Tabelle().constEnd()) return false;
    // Two steps: the iterator yields the stored pointer, and the pointer leads to the entry. The
    // second step needs no null check, because the index holds only addresses of table entries.
    // The test for the end position has to come first, since that iterator must not be
    // dereferenced.
    const Eintrag& e = **it;
    // The strings hold umlauts and are stored as UTF-8; reading them as Latin-1 would turn each
    // umlaut into two characters. The conversion makes a copy, so the caller may change or keep
    // the result without touching the table.
    erklaerung.titel = QString::fromUtf8(sprache == 0 ? e.titelDe : e.titelEn);
    erklaerung.text = QString::fromUtf8(sprache == 0 ? e.textDe : e.textEn);
    return true;
}

// Lists the element names in table order, which the hash could not provide because its order is
// arbitrary. Alias controls such as "mal4Label" are left out, as they have no entry of their own,
// and registers appear in the bracket form, "Allzweckregister(0)" to "Allzweckregister(7)". Each
// name in the list can be given to ErklaerungSuchen as it stands.
const QStringList& ErklaerungsElemente() {
    // Built on the first call and kept, like the index. Callers get a reference to this one list,
    // which lives until the program ends.
    static const QStringList elemente = [] {
        QStringList l;
        // The same UTF-8 conversion as for the keys of the index; a different one would make the
        // name with the umlaut in this list unequal to its key.
        for (const Eintrag& e : kErklaerungen) l << QString::fromUtf8(e.element);
        return l;
    }();
    return elemente;
}

// Needs both conditions: the control's flag must allow the pointer and its element must have an
// entry. "MaskenALULabel" passes both and gives true. "ALUMCOPLabel" has an entry through its
// alias but gives false because of its flag. An unknown name keeps the flag true and gives false
// because the table does not contain it. A false result therefore does not mean that there is no
// box to show.
bool ZeigtErklaerungsZeiger(const QString& steuerelement) {
    bool zeiger = true;
    // Stands in a statement of its own because the call also writes `zeiger`; the flag has to be
    // set before the line below reads it.
    const QString element = Element(steuerelement, &zeiger);
    return zeiger && Tabelle().contains(element);
}

// The whole path from a control name to the box on the screen. The language is passed in with each
// call and not remembered, so after a language change the next box already uses the new one.
void ErklaerungZeigen(QWidget* fenster, int sprache, const QString& steuerelement) {
    Erklaerung e;
    // A control without an explanation, or a language other than 0 and 1, ends here without a
    // message. Callers can therefore pass on any control name without asking first whether there
    // is an entry for it.
    if (!ErklaerungSuchen(sprache, steuerelement, e)) return;
    // Reached only with both fields filled, so no box with an empty explanation structure is
    // requested. The structure is a local object of this call and holds its own copies of the
    // strings.
    ErklaerungsboxZeigen(fenster, e);
}

}  // namespace trevolin
