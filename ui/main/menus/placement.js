/**
 * Where the menu of a button opens.
 * @param {HTMLElement} button
 * @param {number} [leftBy] For a button at the right edge of its column.
 * @returns {[x: number, y: number]}
 */
export function under(button, leftBy = 0) {
  const { left, bottom } = button.getBoundingClientRect();
  return [left - leftBy, bottom + 4];
}
