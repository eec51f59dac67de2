// Changes the document into new markup in place.
