"""What every generator shares: the palette, SVG helpers, rendering and sheet packing."""
