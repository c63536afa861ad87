// A hand-made fixture in the layout of the DPD package: pattern|pos|construction|stem|lemma.
export const DEF_PALI={
 "1": "a masc|masc|√dhar+ma|dhamm|dhamma 1",
 "2": "a masc|masc|√dhar+ma|dhamm|dhamma 2",
 "3": "a adj|adj|dhanu+a > dhanva > dhamma|dhamm|dhamma 1.5",
 "4": "ati pr|pr|gaccha+ti|gacch|gacchati 1",
 "5": "a pp|pp|√gam+ta|gat|gata",
 "6": "anta prp|prp|gaccha+nta|gacch|gacchanta",
 "7": "issati fut|fut|√gam+issa+ti|gam|gamissati",
 "8": "|ind||-|ca",
 "9": "a masc|masc|saṁ+√var+a|saṁvar|saṁvara",
 "A": "as masc|masc|√man+as|man|manas",
 "B": "|prefix||-|pa",
 "C": "u masc|masc|√bhikkh+u+ave\nbhikkhu+ave|!bhikkh|bhikkhave",
 "D": "u masc|masc|√bhikkh+u|bhikkh|bhikkhu",
 "E": "rāja masc|masc|mahā+rāja|mahā|mahārāja",
 "F": "|abs|√gam+tvā|-|gantvā",
 "G": "ati pr|pr|gaccha+ti|gacch|gacchati 2"
};
