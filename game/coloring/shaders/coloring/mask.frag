#version 300 es
// Colours every shown region of a coloring picture in its fill colour, revealed as a disc that grows
// from the region's centre with its progress, and blends towards the finished picture as _Float0
// goes from 0 to 1.
//   _MainTex     finished picture
//   _GenTexture  region per pixel (RG8): red = region mod 256, green = 128 + region div 256 where
//                claimed, 0 elsewhere
//   _Gradient    256 x 256; region k: pixel k = (centre x, shown, centre y, progress),
//                pixel k + 32768 = (fill colour, radius); centre and radius in picture widths
precision highp float;
precision highp int;

uniform sampler2D _MainTex;
uniform sampler2D _GenTexture;
uniform sampler2D _Gradient;
uniform float _Float0;

in vec2 v_UV;

out vec4 fragColor;

const int SIDE = 256;
const int COLOR_OFFSET = 32768;

vec4 regionTexel(int index) {
    return texelFetch(_Gradient, ivec2(index % SIDE, index / SIDE), 0);
}

void main() {
    vec2 size = vec2(textureSize(_GenTexture, 0));
    ivec2 texel = clamp(ivec2(v_UV * size), ivec2(0), ivec2(size) - 1);
    vec4 cell = texelFetch(_GenTexture, texel, 0);
    vec4 fill = vec4(0.0);
    int high = int(cell.g * 255.0 + 0.5);
    if (high >= 128) {
        int region = int(cell.r * 255.0 + 0.5) + 256 * (high - 128);
        vec4 data = regionTexel(region);
        vec4 colour = regionTexel(region + COLOR_OFFSET);
        if (data.g > 0.5) {
            // Distances in picture widths, as the centre and radius are stored.
            vec2 here = vec2(v_UV.x, v_UV.y * size.y / size.x);
            float pixel = 1.0 / size.x;
            float reach = data.a * (colour.a + 2.0 * pixel);
            float inside = data.a >= 1.0 ? 1.0 : 1.0 - smoothstep(reach - pixel, reach + pixel, distance(here, data.rb));
            fill = vec4(colour.rgb, inside);
        }
    }
    vec4 finished = vec4(texture(_MainTex, v_UV).rgb, 1.0);
    fragColor = mix(fill, finished, clamp(_Float0, 0.0, 1.0));
}
