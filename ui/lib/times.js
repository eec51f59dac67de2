// How times read.

const MINUTE = 60000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

/**
 * The local wall-clock time, as if it were UTC.
 * @param {number} ms
 */
function wallClock(ms) {
  return ms - new Date(ms).getTimezoneOffset() * MINUTE;
}

/**
 * A date format is slow to make and stays in the time zone it was made in. So each is made once, for UTC, and given
 * wall-clock times, which follow the computer when it travels.
 * @param {Intl.DateTimeFormatOptions} options
 * @returns {(ms: number) => string}
 */
function localFormat(options) {
  /** @type {Intl.DateTimeFormat | undefined} */
  let format;
  return (ms) => {
    format ??= new Intl.DateTimeFormat(undefined, { ...options, timeZone: "UTC" });
    return format.format(wallClock(ms));
  };
}

/** @type {Intl.DateTimeFormatOptions} */
const CLOCK_TIME = { hour: "numeric", minute: "2-digit" };
const clockTime = localFormat(CLOCK_TIME);
const shortWeekday = localFormat({ weekday: "short" });
const monthAndDay = localFormat({ month: "short", day: "numeric" });
const fullDay = localFormat({ weekday: "long", month: "short", day: "numeric" });

/**
 * The first format of all loads the locale's data, which keeps a thread busy for a good while. A worker makes one, off
 * the page's thread: the data is the whole process's, so the page's own formats come quickly after it.
 */
export function prepareFormats() {
  const options = JSON.stringify({ ...CLOCK_TIME, timeZone: "UTC" });
  const code = `new Intl.DateTimeFormat(undefined, ${options}).format(0); postMessage(0);`;
  const address = URL.createObjectURL(new Blob([code], { type: "text/javascript" }));
  try {
    const worker = new Worker(address);
    const done = () => {
      worker.terminate();
      URL.revokeObjectURL(address);
    };
    worker.addEventListener("message", done);
    worker.addEventListener("error", done);
  } catch {
    URL.revokeObjectURL(address);
    clockTime(0);
  }
}

/** @param {number} ms */
function dayNumber(ms) {
  return Math.floor(wallClock(ms) / DAY);
}

/** @param {number} ms */
function calendarDaysAgo(ms) {
  return dayNumber(Date.now()) - dayNumber(ms);
}

/**
 * @param {number} a
 * @param {number} b
 */
export function sameDayAs(a, b) {
  return dayNumber(a) === dayNumber(b);
}

/** @param {number} ms */
export function friendlyAgo(ms) {
  const ago = Date.now() - ms;
  if (ago < MINUTE) return "just now";
  if (ago < HOUR) return `${Math.floor(ago / MINUTE)} min ago`;
  if (ago < DAY) return `${Math.floor(ago / HOUR)} hr ago`;
  return ago < 2 * DAY ? "yesterday" : `${Math.floor(ago / DAY)} days ago`;
}

/**
 * The shortest form, for the edge of a row.
 * @param {number} ms
 */
export function listTime(ms) {
  const ago = Date.now() - ms;
  if (ago < MINUTE) return "now";
  if (ago < HOUR) return `${Math.floor(ago / MINUTE)}m`;
  if (calendarDaysAgo(ms) === 0) return clockTime(ms);
  return ago < 6 * DAY ? shortWeekday(ms) : monthAndDay(ms);
}

/** @param {number} ms */
export function messageTime(ms) {
  const days = calendarDaysAgo(ms);
  if (days === 0) return clockTime(ms);
  return `${days === 1 ? "Yesterday" : monthAndDay(ms)} at ${clockTime(ms)}`;
}

/** @param {number} ms */
export function dayLabel(ms) {
  return ["Today", "Yesterday"][calendarDaysAgo(ms)] ?? fullDay(ms);
}
