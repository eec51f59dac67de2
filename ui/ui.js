// The view pieces that both pages draw.
