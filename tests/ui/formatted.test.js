import assert from "node:assert/strict";
import { test } from "node:test";
import { loadedPage } from "./support/page.js";
import { current, LEO, ME, MIA, message } from "./support/records.js";

const PEOPLE = [ME, MIA, LEO, { email: "leo.ek@example.com" }, { email: "x@example.com", name: 'Åsa <b>"' }];

const link = (target, label = target) => `<a href="${target}" data-url="${target}">${label}</a>`;
const MIA_PILL = `<strong class="mention " title="${MIA.email}">@Mia</strong>`;
const format = (lib, text) => String(lib.formatted(text, lib.mentionsIn(text, PEOPLE)));

test("a message's light formatting", async (t) => {
  const { lib } = await loadedPage(t);
  const cases = [
    ['<img src="x">', "&#60;img src=&#34;x&#34;&#62;"],
    ["**a** *b* _c_ `*d*`", "<strong>a</strong> <em>b</em> <em>c</em> <code>*d*</code>"],
    ["snake_case_name 2*3*4 *a\nb*", "snake_case_name 2*3*4 *a\nb*"],
    ["See a.io/_b_/c.", `See ${link("https://a.io/_b_/c", "a.io/_b_/c")}.`],
    ["(https://a.io/b_(c)).", `(${link("https://a.io/b_(c)")}).`],
    ['**"www.a.io"**', `<strong>&#34;${link("https://www.a.io", "www.a.io")}&#34;</strong>`],
    ["Https://a.io/?b&", link("https://a.io/?b&#38;", "Https://a.io/?b&#38;")],
    ["a.io and/or me@a.io/b -a.io/b a..io/b 1.2/3 www...", "a.io and/or me@a.io/b -a.io/b a..io/b 1.2/3 www..."],
    ["`https://a.io`", "<code>https://a.io</code>"],
    [
      "bücher.de/angebote (Göteborg.se/evenemang) Köln.de/x.",
      `${link("https://bücher.de/angebote", "bücher.de/angebote")} (${link("https://Göteborg.se/evenemang", "Göteborg.se/evenemang")}) ${link("https://Köln.de/x", "Köln.de/x")}.`,
    ],
    ["naïve*ly* café_au_ lait _é_", "naïve*ly* café_au_ lait <em>é</em>"],
    ["𝐀*a* *b*𝐀 *c* _𝐀_ 1_2_", "𝐀*a* *b*𝐀 <em>c</em> <em>𝐀</em> 1_2_"],
    ["[x] [_a_](https://a.io/b) [c](javascript:d)", `[x] ${link("https://a.io/b", "_a_")} [c](javascript:d)`],
    ["[a](http://b [c](http://d)", `[a](${link("http://b")} ${link("http://d", "c")}`],
    ["[ask @Mia `now`](https://a.io)", link("https://a.io", `ask ${MIA_PILL} <code>now</code>`)],
    ["[a](https://a.io/`b`)", `[a](${link("https://a.io/")}<code>b</code>)`],
    ["`a` \u00000\u0000 \u00010\u0002", "<code>a</code> \ufffd0\ufffd \ufffd0\ufffd"],
    [`*@${MIA.email}* @ada`, `<em>${MIA_PILL}</em> <strong class="mention me" title="${ME.email}">@ada</strong>`],
    ["a\n```\narea = width * height * 2\n```\nb", 'a<code class="fenced">area = width * height * 2</code>b'],
    ["a\r\n```python\r\nprint(1)\r\n```\r\nb", 'a<code class="fenced">print(1)</code>b'],
    ["```\r\nx\r\n``` ```\rx\ry\r```", '<code class="fenced">x</code> <code class="fenced">x\ry</code>'],
    ["*a\rb* _a\r\nb_ `a\rb` **a\rb**", "*a\rb* _a\r\nb_ `a\rb` **a\rb**"],
    [
      "```js\n`x` @Mia a.io/b [c](https://d) **e**```",
      '<code class="fenced">`x` @Mia a.io/b [c](https://d) **e**</code>',
    ],
    ["*a* ```_b_ ``` ```*c*", '<em>a</em> <code class="fenced">_b_ </code> <code class="fenced">*c*</code>'],
    ["````md\n```js\nx = `a` * 2\n```\n`````\n_b_", '<code class="fenced">```js\nx = `a` * 2\n```</code><em>b</em>'],
    [
      "[Plan \u202eevil](https://a.io) a.io/\u2067b",
      `${link("https://a.io", "Plan evil")} ${link("https://a.io/\u2067b", "a.io/b")}`,
    ],
  ];
  for (const [text, expected] of cases) assert.equal(format(lib, text), expected);
  assert.equal(String(lib.formatted("@Mia")), "@Mia");
  assert.equal(format(lib, "@Mia"), MIA_PILL, "the same text with other marks");
});

test("no mixture of signs gives other markup, or markup inside an address", async (t) => {
  const { lib } = await loadedPage(t);
  const signs = [..."[]()*_`<>\"'& \n0\0\u0001\u0002", "](", "**", "https://", "a.io/", " @Mia ", '_@Åsa <b>" ', "$1"];
  const allowed =
    /<\/?(strong|em|code)>|<code class="fenced">|<\/a>|<strong class="mention (me)?" title="[^"<>]*">|<a href="(https?:\/\/[^"<>\s]+)" data-url="\3">/g;
  let seed = 1;
  const random = (below) => {
    seed = (seed * 48271) % 2147483647;
    return seed % below;
  };
  for (let round = 0; round < 50000; round++) {
    const text = Array.from({ length: 14 }, () => signs[random(signs.length)]).join("");
    assert.doesNotMatch(format(lib, text).replace(allowed, ""), /[<>"]|[^\P{Cc}\n]/u, JSON.stringify(text));
  }
});

test("the markup kept is bounded by the messages held, and what is drawn stays kept", async (t) => {
  const { lib } = await loadedPage(t, {
    currents: [current("c1")],
    messages: { c1: [message(1, { text: "**held**" })] },
  });
  const held = lib.formatted("**held**");
  const once = lib.formatted("**once**");
  for (let draft = 0; draft < 1000; draft++) {
    lib.formatted(`**draft ${draft}**`);
    assert.equal(lib.formatted("**held**"), held);
  }
  assert.notEqual(lib.formatted("**once**"), once);
});

test("any text is drawn in part and with places to break, and what is seen of an attribute in part; data is kept whole", async (t) => {
  const { lib } = await loadedPage(t);
  const word = "aא".repeat(15_000);
  const shown = `${word.slice(0, 20_000)}…`;
  const key = lib.html`data-key="${word}"`;
  const drawn = String(lib.html`<p title="${word}" ${key}>${word}</p><textarea>${word}</textarea>`);
  const [, title, keyed, text, field] =
    /^<p title="([^"]*)" data-key="([^"]*)">(.*)<\/p><textarea>(.*)<\/textarea>$/s.exec(drawn);
  assert.deepEqual([title, keyed, field], [shown, word, word]);
  const [, endless] = /^<span class="endless">(.*)<\/span>$/s.exec(text);
  assert.ok(endless.replaceAll("<wbr>", "") === shown);
  assert.ok(Math.max(...text.split("<wbr>").map((piece) => piece.length)) < 300);

  const attributes = (markup) =>
    Object.fromEntries(Array.from(String(markup).matchAll(/([\w-]+)='([^']*)'/g), ([, n, v]) => [n, v]));
  const seen = attributes(
    lib.html`<img alt='${word}' aria-label='${word}' src='${word}'><input placeholder='Message ${word}' value='${word}'>`,
  );
  const kept = attributes(lib.html`<a href='${word}' data-url='${word}' title='${"short"}'></a>`);
  assert.deepEqual(seen, { alt: shown, "aria-label": shown, src: word, placeholder: `Message ${shown}`, value: word });
  assert.deepEqual(kept, { href: word, "data-url": word, title: "short" });
  const tooltips = lib.html`<b title='${word}${"\n"}${word}'></b><b title='${word}'></b>`;
  const titles = Array.from(String(tooltips).matchAll(/title='([^']*)'/g), ([, title]) => title);
  assert.ok(titles.length === 2 && titles.every((title) => title === shown), "one text, and each its own");

  const mention = [{ at: 0, length: 4, person: { email: word, name: "Mia" } }];
  const [, pillTitle] = /title="([^"]*)"/.exec(String(lib.formatted("@Mia", mention)));
  assert.ok(pillTitle === shown, "a mention's tooltip is cut as every other");

  const address = `https://a.io/${"x".repeat(500)}`;
  const [, target, label] = /^<a href="([^"]*)" data-url="\1">(.*)<\/a>$/.exec(String(lib.formatted(address)));
  assert.deepEqual([target, label.replace(/<[^>]*>/g, "")], [address, address]);
  assert.notEqual(label, address);
});

test("a text that is cut says so, and copies all of it", async (t) => {
  const { lib } = await loadedPage(t);
  const text = "a.".repeat(25_000);
  const markup = String(lib.formatted(text));
  const [, shown, more, copied] =
    /^(.*)<span class="text-rest">This message goes on for ([\d,]+) more characters\.\s*<button type="button" class="link" data-copy="([^"]*)" data-label="Copy all of it">Copy all of it<\/button><\/span>$/s.exec(
      markup,
    );
  assert.ok(shown.replace(/<[^>]*>/g, "") === `${text.slice(0, 20_000)}…`);
  assert.ok(copied === text);
  assert.equal(more, "30,000");
  assert.doesNotMatch(String(lib.formatted(text.slice(0, 20_000))), /text-rest/);

  // An address that the cut goes through is shown as cut, and opens whole; one before it is left as it is.
  const address = `https://a.io/${"x".repeat(25_000)}`;
  for (const [before, after, targets] of [
    ["see a.io/b and ", "", ["https://a.io/b", address]],
    ["`x`", "). Then more", [address]],
    ["(a.io/ (", ".) more", ["https://a.io/", address]],
  ]) {
    const markup = String(lib.formatted(`${before}${address}${after}`));
    assert.deepEqual(
      Array.from(markup.matchAll(/href="([^"]*)"/g), ([, target]) => target),
      targets,
      before,
    );
  }

  // A mention that the cut goes through is shown as cut.
  const cutMention = `${"a".repeat(19_996)} @Mia and more`;
  const cutShown = String(lib.formatted(cutMention, lib.mentionsIn(cutMention, PEOPLE)));
  const words = cutShown.replace(/<[^>]*>/g, "");
  assert.ok(!cutShown.includes("mention") && words.includes(" @Mi…This message"), words.slice(19_950, 20_050));
});

test("a name, an address or a title turns only its own letters around, and no others", async (t) => {
  const { lib } = await loadedPage(t);
  const cases = [
    ["Plan \u202eevil", "Plan evil"],
    ["\u202bא\u202c \u2067b\u2069 \u202a\u202d\u2066\u2068c", "א b c"],
    ["Mia\u200f", "\u2068Mia\u200f\u2069"],
    ["\u061c1\u202e", "\u2068\u061c1\u2069"],
  ];
  for (const [name, shown] of cases) {
    const drawn = String(lib.html`<b title="${name}" data-name="${name}">${name}</b>`);
    assert.equal(drawn, `<b title="${shown}" data-name="${name}">${shown}</b>`);
  }
  const pill = String(
    lib.formatted("@Mia", [{ at: 0, length: 4, person: { email: "m\u202e@a.io", name: "M\u202eia" } }]),
  );
  assert.match(pill, /title="m@a\.io">@Mia<\/strong>$/);
});

test("mentions follow the relay's rule", async (t) => {
  const { lib } = await loadedPage(t);
  const cases = [
    ["@mia's plan, (@MIA). “@Mia Berg”", ["@mia mia", "@MIA mia", "@Mia Berg mia"]],
    ["@Mia Bergman and @åsa", ["@Mia mia", "@åsa x"]],
    ["@Leo, @Leo Holm, @Leo Ek’s", ["@Leo Holm leo", "@Leo Ek leo.ek"]],
    ["@Leo.Ek@example.com!", ["@Leo.Ek@example.com leo.ek"]],
    ["@Mia.com x@Mia @Mia-Li @Miam @", []],
    ["` @Mia ` ```\n@Mia\n``` ` @Ada\n``` @Mia", ["@Ada ada"]],
  ];
  for (const [text, expected] of cases) {
    const described = ({ at, length, person }) => `${text.slice(at, at + length)} ${person.email.split("@")[0]}`;
    assert.deepEqual(lib.mentionsIn(text, PEOPLE).map(described), expected);
  }
  assert.deepEqual(lib.mentionsIn("@Mia Berg", [MIA, { ...MIA, email: "other@example.com" }]), []);
});

test("only mentions that the relay confirmed are marked", async (t) => {
  const { lib } = await loadedPage(t);
  const said = message(1, { text: `@${ME.email} @${MIA.email}`, mentions: [MIA.email.toUpperCase()] });
  assert.equal(lib.named(said, current("c1")), `@${ME.email} @Mia`);
  assert.equal(lib.mentionOf(said, current("c1", { people: [ME] })), null);
});
