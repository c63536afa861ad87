// A hand-made fixture in the layout of the DPD package's form index: form -> entry ids.
export const INDEX=
{
 "dhammassa": "1,2,3",
 "dhammassaṁva": "1",
 "dhammassaṃva": "1",
 "gacchanti": "4,G",
 "nowhere": "ZZ"
}
