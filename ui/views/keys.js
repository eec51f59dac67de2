/**
 * Whether a key belongs to an input method. The Return that confirms composed text comes after the composing has
 * ended, marked only by its code.
 * @param {KeyboardEvent} event
 */
export function composing(event) {
  return event.isComposing || event.keyCode === 229;
}
