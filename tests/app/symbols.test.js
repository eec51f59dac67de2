import assert from "node:assert/strict";
import { test } from "node:test";
import { startApp } from "./support/app.js";

test("both windows draw their icons from the native symbols", async (t) => {
  const app = await startApp(t);
  const images = Object.values(await app.main.invoke("symbols"));
  assert.equal(images.length, 32);

  await app.openPanel();
  for (const page of [app.main, app.panel]) {
    const masks = await page.waitFor(() => {
      const icons = [...document.querySelectorAll(".icon")];
      return icons.length > 0 && icons.map((icon) => icon.style.maskImage);
    });
    const isNative = (mask) => images.some((image) => mask.includes(image));
    const isOwnDrawing = (mask) => mask.includes("image/svg+xml");
    assert.ok(masks.some(isNative));
    assert.ok(masks.every((mask) => isNative(mask) || isOwnDrawing(mask)));
  }
});
