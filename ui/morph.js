// Changes the document into new markup in place. A node that stays keeps its focus, cursor, scroll position and
// running animations.

const OPEN = "<!--piece ";
const CLOSE = "<!--/piece-->";
/** Put before a piece that is parsed, so that its element can be found. */
const FRESH = "piece";

/**
 * Marks markup that comes again and again unchanged, such as a message. A drawing that brings a piece with the same
 * text as the last one leaves the element it made as it is, without parsing it: a long feed is mostly such pieces.
 * The piece's first element has `key` as its key, which no other piece in the page has. Pieces do not nest.
 * @param {string} key
 * @param {string} text
 */
export function piece(key, text) {
  return key ? `${OPEN}${markOf(key)}-->${text}${CLOSE}` : text;
}

/**
 * The key as it stands in the mark: any text, with no "-" left in it to end the comment early. It is only ever
 * compared, never read back, so escaping "%" and "-" keeps two keys apart.
 * @param {string} key
 */
function markOf(key) {
  return key.replaceAll("%", "%25").replaceAll("-", "%2D");
}

/**
 * A piece as last drawn, and the element it made.
 * @typedef {{text: string, node: Node | undefined}} Piece
 */

/**
 * For each element that morphs, its pieces.
 * @type {WeakMap<Element, Map<string, Piece>>}
 */
const piecesIn = new WeakMap();

/**
 * A list of children being walked, and the old node it will look at next.
 * @typedef {{cursor: ChildNode | null}} Walk
 */

/**
 * During one morph: the pieces parsed anew and those that stand in for what is shown, in order; the piece that each
 * parsed element begins; what each stand-in stands for; and the walks under way, outermost first.
 * @typedef {{fresh: Piece[], kept: Piece[], begun: Map<Node, Piece>, shown: Map<Node, Node>, walks: Walk[]}} Drawing
 */

/** @returns {Drawing} */
const newDrawing = () => ({ fresh: [], kept: [], begun: new Map(), shown: new Map(), walks: [] });

let drawing = newDrawing();

/**
 * Makes the children of `el` what `html` describes. An element keeps its identity by its key, which must be unique
 * among its siblings, or else by its position and kind.
 * @param {Element} el
 * @param {string} html
 * @returns {number} how many nodes were added, removed or given another text; a subtree counts once
 */
export function morph(el, html) {
  const before = piecesIn.get(el) ?? new Map();
  const pieces = new Map();
  drawing = newDrawing();
  const template = document.createElement("template");
  template.innerHTML = withoutKnownPieces(html, el, before, pieces);
  if (drawing.kept.length > 0) keyStandIns(template.content);
  if (drawing.fresh.length > 0) findFresh(template.content);
  const changes = morphChildren(el, template.content);
  piecesIn.set(el, pieces);
  return changes;
}

/**
 * The markup with each piece that `el` already shows as it is put as a stand-in, and every other piece unwrapped.
 * @param {string} html
 * @param {Element} el
 * @param {Map<string, Piece>} before
 * @param {Map<string, Piece>} pieces gains each piece of this drawing
 */
function withoutKnownPieces(html, el, before, pieces) {
  const found = [];
  const count = new Map();
  for (let starts = html.indexOf(OPEN); starts !== -1; ) {
    const keyEnds = html.indexOf("-->", starts);
    const textEnds = html.indexOf(CLOSE, keyEnds);
    const key = html.slice(starts + OPEN.length, keyEnds);
    const ends = textEnds + CLOSE.length;
    found.push({ starts, ends, key, text: html.slice(keyEnds + 3, textEnds) });
    count.set(key, (count.get(key) ?? 0) + 1);
    starts = html.indexOf(OPEN, ends);
  }
  if (found.length === 0) return html;

  let out = "";
  let from = 0;
  for (const { starts, ends, key, text } of found) {
    out += html.slice(from, starts);
    from = ends;
    // A key that comes twice belongs to neither.
    if (count.get(key) !== 1) {
      out += text;
      continue;
    }
    const known = before.get(key);
    if (known?.node && known.text === text && known.node.isConnected && el.contains(known.node)) {
      pieces.set(key, known);
      drawing.kept.push(known);
      out += "<template data-kept></template>";
    } else {
      const fresh = { text, node: undefined };
      pieces.set(key, fresh);
      drawing.fresh.push(fresh);
      out += `<!--${FRESH}-->${text}`;
    }
  }
  return out + html.slice(from);
}

/**
 * Notes the first element of each new piece, and takes away the comment that marked it. Where that element is matched
 * to one already shown, the one shown is noted instead.
 * @param {DocumentFragment} content
 */
function findFresh(content) {
  const marks = document.createTreeWalker(content, NodeFilter.SHOW_COMMENT);
  /** @type {Comment[]} */
  const found = [];
  while (marks.nextNode()) {
    const mark = /** @type {Comment} */ (marks.currentNode);
    if (mark.data === FRESH) found.push(mark);
  }
  // A mark that the parser took as text leaves them all unknown, to be parsed again next time.
  const matched = found.length === drawing.fresh.length;
  for (const [index, mark] of found.entries()) {
    const begins = mark.nextElementSibling;
    if (matched && begins) {
      drawing.fresh[index].node = begins;
      drawing.begun.set(begins, drawing.fresh[index]);
    }
    mark.remove();
  }
}

/**
 * Gives each stand-in the key that what it stands for has in the document. That is the key as the parser left it,
 * which may differ from the text the markup was given (a carriage return becomes a line feed, a NUL a U+FFFD).
 * @param {DocumentFragment} content
 */
function keyStandIns(content) {
  for (const [index, standIn] of content.querySelectorAll("template[data-kept]").entries()) {
    const node = drawing.kept[index]?.node;
    if (!node) continue;
    drawing.shown.set(standIn, node);
    standIn.setAttribute("data-message", keyOf(node));
  }
}

/**
 * An element that an unchanged piece stands for.
 * @param {Node} node
 * @returns {node is HTMLTemplateElement}
 */
function isStandIn(node) {
  return node instanceof HTMLTemplateElement && node.hasAttribute("data-kept");
}

/**
 * What a stand-in stands for, wherever it is now: a piece may move to another parent, and is taken from there as it is.
 * @param {Node} node
 */
function shownFor(node) {
  return drawing.shown.get(node);
}

/**
 * Takes a node from wherever it is, to be put elsewhere. A walk whose next node it is goes on from the node after it,
 * so that no walk follows it into its new place.
 * @param {Node} node
 */
function take(node) {
  for (const walk of drawing.walks) if (walk.cursor === node) walk.cursor = node.nextSibling;
  return node;
}

/**
 * Puts what they stand for in the place of the stand-ins in a new subtree.
 * @param {Node} subtree
 */
function bringShownInto(subtree) {
  if (!isElement(subtree)) return;
  for (const standIn of subtree.querySelectorAll("template[data-kept]")) {
    const shown = shownFor(standIn);
    if (shown) standIn.replaceWith(take(shown));
  }
}

/**
 * @param {Node} from
 * @param {Node} to gives up the children that `from` has no match for
 * @returns {number}
 */
function morphChildren(from, to) {
  /** @type {Walk} Shared with `take`, which moves it on when its node is taken elsewhere. */
  const walk = { cursor: from.firstChild };
  drawing.walks.push(walk);
  let changes = 0;
  /** @type {Map<string, ChildNode> | undefined} Most lists keep their order and never need it. */
  let keyed;
  /** @type {Set<string> | undefined} The keys asked for after the first keyed node that was found further on. */
  let wanted;

  let next = to.firstChild;
  while (next) {
    const want = next;
    next = want.nextSibling;
    const key = keyOf(want);
    const cursor = walk.cursor;

    if (cursor && keyOf(cursor) === key && (key || same(cursor, want))) {
      walk.cursor = cursor.nextSibling;
      keyed?.delete(key);
      changes += update(cursor, want);
      continue;
    }

    if (key) keyed ??= keyedFrom(cursor);
    const found = keyed?.get(key);
    keyed?.delete(key);
    // A node may have been taken into another parent since the map was made.
    const have = found?.parentNode === from ? found : undefined;
    if (have && keyed && walk.cursor !== have) {
      // WebKit drops a node's focus, selection and inner scroll when it moves, so what only stands in its way goes.
      wanted ??= keysFrom(next);
      changes += clearUpTo(have, walk, keyed, wanted);
    }
    if (have && walk.cursor === have) {
      walk.cursor = have.nextSibling;
      changes += update(have, want);
      continue;
    }
    const placed = take(have ?? shownFor(want) ?? want);
    from.insertBefore(placed, walk.cursor);
    if (placed === want && drawing.kept.length > 0) bringShownInto(want);
    changes += have ? update(have, want) : 1;
  }

  for (let unwanted = walk.cursor; unwanted; unwanted = walk.cursor) {
    walk.cursor = unwanted.nextSibling;
    unwanted.remove();
    changes++;
  }
  drawing.walks.pop();
  return changes;
}

/**
 * @param {Node} have
 * @param {Node} want
 */
function update(have, want) {
  if (isStandIn(want)) return 0;
  const fresh = drawing.begun.get(want);
  if (fresh) fresh.node = have;
  if (have.isEqualNode(want)) return 0;
  if (!isElement(have) || !isElement(want)) {
    have.nodeValue = want.nodeValue;
    return 1;
  }
  syncAttributes(have, want);
  if (have instanceof HTMLTextAreaElement) {
    syncValue(have, want.textContent ?? "");
  } else if (have instanceof HTMLInputElement) {
    syncValue(have, want.getAttribute("value") ?? "");
    have.checked = want.hasAttribute("checked");
  } else {
    return morphChildren(have, want);
  }
  return 0;
}

/**
 * @param {Element} have
 * @param {Element} want
 */
function syncAttributes(have, want) {
  for (const name of have.getAttributeNames()) {
    // A text area grows through its style as the person types, and the markup knows nothing of that.
    const grown = name === "style" && have instanceof HTMLTextAreaElement;
    if (!grown && !want.hasAttribute(name)) have.removeAttribute(name);
  }
  for (const name of want.getAttributeNames()) {
    const value = want.getAttribute(name) ?? "";
    if (have.getAttribute(name) !== value) have.setAttribute(name, value);
  }
}

/**
 * The field that has the focus belongs to the person.
 * @param {HTMLInputElement | HTMLTextAreaElement} field
 * @param {string} value
 */
function syncValue(field, value) {
  if (field !== document.activeElement && field.value !== value) field.value = value;
}

/**
 * Removes the old nodes from the cursor on that nothing will ask for: unkeyed ones, which are only ever matched at
 * the cursor, and those whose key is not wanted. It stops at a node that is still wanted, or at `have`.
 * @param {ChildNode} have
 * @param {Walk} walk
 * @param {Map<string, ChildNode>} keyed
 * @param {Set<string>} wanted
 * @returns {number} how many it removed
 */
function clearUpTo(have, walk, keyed, wanted) {
  let count = 0;
  for (let unwanted = walk.cursor; unwanted && unwanted !== have; unwanted = walk.cursor) {
    const key = keyOf(unwanted);
    if (key && wanted.has(key)) break;
    walk.cursor = unwanted.nextSibling;
    if (key) keyed.delete(key);
    unwanted.remove();
    count++;
  }
  return count;
}

/** @param {ChildNode | null} first */
function keysFrom(first) {
  /** @type {Set<string>} */
  const keys = new Set();
  for (let node = first; node; node = node.nextSibling) {
    const key = keyOf(node);
    if (key) keys.add(key);
  }
  return keys;
}

/** @param {ChildNode | null} first */
function keyedFrom(first) {
  /** @type {Map<string, ChildNode>} */
  const keyed = new Map();
  for (let node = first; node; node = node.nextSibling) {
    const key = keyOf(node);
    if (key) keyed.set(key, node);
  }
  return keyed;
}

/**
 * The empty text for a node without a key.
 * @param {Node} node
 */
function keyOf(node) {
  if (!isElement(node)) return "";
  return node.getAttribute("data-message") ?? node.getAttribute("data-key") ?? node.getAttribute("id") ?? "";
}

/**
 * @param {Node} a
 * @param {Node} b
 */
function same(a, b) {
  return a.nodeType === b.nodeType && kind(a) === kind(b);
}

/**
 * The first class says what an element is; further ones only say what state it is in.
 * @param {Node} node
 */
function kind(node) {
  if (!isElement(node)) return node.nodeName;
  const [firstClass] = (node.getAttribute("class") ?? "").trim().split(/\s+/, 1);
  return `${node.nodeName} ${firstClass}`;
}

/**
 * @param {Node} node
 * @returns {node is Element}
 */
function isElement(node) {
  return node.nodeType === Node.ELEMENT_NODE;
}
