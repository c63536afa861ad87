// English of the fixture entries: meaning|unreviewed meaning|literal meaning.
export const DEF_LANG={
 "1": "nature; character||",
 "2": "teaching — the “true” way||",
 "3": "having a bow||",
 "4": "goes; from √gam||",
 "5": "|gone|went",
 "6": "going||",
 "7": "will go||",
 "8": "and||",
 "9": "restraint; Ānanda’s saṁvara||",
 "A": "mind||",
 "B": "forth||",
 "C": "monks||",
 "D": "monk||beggar",
 "E": "great king||",
 "F": "having gone||",
 "G": "becomes||goes"
};
