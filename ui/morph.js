// Changes the document into new markup in place. A node that stays keeps its focus, cursor, scroll position and
// running animations.

/**
 * Makes the children of `el` what `html` describes. An element keeps its identity by its key, which must be unique
 * among its siblings, or else by its position and kind.
 * @param {Element} el
 * @param {string} html
 * @returns {number} how many nodes were added, removed or given another text; a subtree counts once
 */
export function morph(el, html) {
  const template = document.createElement("template");
  template.innerHTML = html;
  return morphChildren(el, template.content);
}

/**
 * @param {Node} from
 * @param {Node} to gives up the children that `from` has no match for
 * @returns {number}
 */
function morphChildren(from, to) {
  let changes = 0;
  let cursor = from.firstChild;
  /** @type {Map<string, ChildNode> | undefined} Most lists keep their order and never need it. */
  let keyed;
  /** @type {Set<string> | undefined} The keys asked for after the first keyed node that was found further on. */
  let wanted;

  let next = to.firstChild;
  while (next) {
    const want = next;
    next = want.nextSibling;
    const key = keyOf(want);

    if (cursor && keyOf(cursor) === key && (key || same(cursor, want))) {
      const have = cursor;
      cursor = cursor.nextSibling;
      keyed?.delete(key);
      changes += update(have, want);
      continue;
    }

    if (key) keyed ??= keyedFrom(cursor);
    const have = keyed?.get(key);
    keyed?.delete(key);
    if (have && keyed && cursor !== have) {
      // WebKit drops a node's focus, selection and inner scroll when it moves, so what only stands in its way goes.
      wanted ??= keysFrom(next);
      const gone = clearUpTo(have, cursor, keyed, wanted);
      cursor = gone.cursor;
      changes += gone.count;
    }
    if (have && cursor === have) {
      cursor = cursor.nextSibling;
      changes += update(have, want);
      continue;
    }
    from.insertBefore(have ?? want, cursor);
    changes += have ? update(have, want) : 1;
  }

  while (cursor) {
    const unwanted = cursor;
    cursor = cursor.nextSibling;
    unwanted.remove();
    changes++;
  }
  return changes;
}

/**
 * @param {Node} have
 * @param {Node} want
 */
function update(have, want) {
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
 * @param {ChildNode | null} cursor
 * @param {Map<string, ChildNode>} keyed
 * @param {Set<string>} wanted
 */
function clearUpTo(have, cursor, keyed, wanted) {
  let count = 0;
  while (cursor && cursor !== have) {
    const key = keyOf(cursor);
    if (key && wanted.has(key)) break;
    const unwanted = cursor;
    cursor = cursor.nextSibling;
    if (key) keyed.delete(key);
    unwanted.remove();
    count++;
  }
  return { cursor, count };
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
