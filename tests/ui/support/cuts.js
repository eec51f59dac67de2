// Texts in which a cut can fall inside a character, each cut judged by the engine's own boundaries. The check brings all
// it needs, so that it also runs in the real web view.

/**
 * Every cut that ends elsewhere than where the engine sees a character end, as its script and its length.
 * @param {(text: string, limit: number, keep: number) => string} shortened
 */
export function misplacedCuts(shortened) {
  const characters = new Intl.Segmenter(undefined, { granularity: "grapheme" });
  // Each long enough to be cut far from its start; Korean as a Mac's files write it.
  const texts = {
    "Korean in conjoining jamo": "것은 한국어로 쓴 제목입니다".normalize("NFD"),
    Thai: "น้ำใจของคนไทยที่นี่",
    "Devanagari conjuncts": "क्षत्रिय स्त्री द्वार",
    flags: "🇸🇪🇳🇴🇩🇰🇫🇮",
    "emoji families, skin tones and tags": "👨‍👩‍👧‍👦 👍🏽👩🏽‍💻🏴󠁧󠁢󠁥󠁮󠁧󠁿",
    "combining marks": "é̄x̃̂ ǫ̈́",
  };
  const misplaced = [];
  for (const [script, words] of Object.entries(texts)) {
    const text = words.repeat(Math.ceil(150 / words.length));
    const starts = [...characters.segment(text)].map(({ index }) => index);
    for (let length = 1; length < text.length; length++) {
      const end = starts.findLast((start) => start <= length);
      if (shortened(text, 0, length) !== `${text.slice(0, end).trimEnd()}…`) misplaced.push(`${script} at ${length}`);
    }
  }
  return misplaced;
}
